#include "BannerLink.h"

#include "support/ProgramFixture.h"

#include <QFile>

using namespace lumeport;

namespace {

TEST_F(ProgramFixture, TheBannerLinkRunsLeftAndReentersFromTheRight) {
    start();
    Form1& f = form();
    BannerLink& link = program().banner();
    const double start = f.Picture31->width() + 500;
    EXPECT_DOUBLE_EQ(f.Label59->left(), start);
    link.Scroll();
    EXPECT_DOUBLE_EQ(f.Label59->left(), start - 15);
    f.Label59->setLeft(-f.Label59->width()); // its right edge at the banner's left edge
    link.Scroll();
    EXPECT_DOUBLE_EQ(f.Label59->left(), start);
}

// The link opens the help page that ships with the program, in the learner's browser.
TEST_F(ProgramFixture, TheBannerLinkOpensTheHelpPageOfTheProgramDir) {
    copySampleCourse();
    start();
    EXPECT_EQ(form().Label59->caption(), "更多软件：使用帮助");
    click(form().Label59);
    ASSERT_EQ(shell_.opened, QStringList{path("help.htm")});
    QFile page(shell_.opened[0]);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));
    // Every key the window answers is explained there.
    for (const char* key :
         {"F1<", "F2<", "F3<", "F4<", "F5<", "F6<", "F7<", "F8<", "F9<", "F10<", "Up<", "Down<",
          "Enter<", "Alt+Left<", "Alt+Shift+Right<", "Alt+Backspace<"})
        EXPECT_TRUE(html.contains(QByteArray("<kbd>") + key)) << key;
}

} // namespace
