// lumeport-course: the course author's tool.
//   lumeport-course script FILE       the sentence table of a lesson script, as JSON lines
//   lumeport-course check [PROGRAMDIR]  every problem of the course's catalogue and scripts
//   lumeport-course text FILE         the plain text of a document (rich text or plain)
//   lumeport-course lookup DICTFILE WORD  the word looked up in a dictionary, as JSON
//   lumeport-course import [PROGRAMDIR] COURSE MEDIA SUBTITLE [SUBTITLE] [--title TEXT]
//                                     a lesson of one's own media and subtitles
//   lumeport-course export-anki [PROGRAMDIR] OUT.apkg [--course NAME] [--all]
//                                     a deck for the flashcard program, with sound clips
//   lumeport-course due [PROGRAMDIR] [--at TIME]
//                                     the sentences and words due for review, as JSON lines
//   lumeport-course compare ORIGINAL TAKE  a learner's take scored against the original, as JSON
// A ProgramDir left out is the one the installed program uses (~/.local/share/lumeport).

#include "CompareCommand.h"
#include "CourseCheck.h"
#include "Dictionary.h"
#include "DocumentText.h"
#include "DueCommand.h"
#include "ExportAnkiCommand.h"
#include "ImportCommand.h"
#include "ProgramDirArgument.h"
#include "ScriptJson.h"
#include "SentenceTable.h"
#include "ToolOutput.h"

#include <QCoreApplication>
#include <cstdio>

using namespace lumeport;

namespace {

int usage() {
    std::fputs("usage: lumeport-course script FILE\n"
               "       lumeport-course check [PROGRAMDIR]\n"
               "       lumeport-course text FILE\n"
               "       lumeport-course lookup DICTFILE WORD\n"
               "       lumeport-course import [PROGRAMDIR] COURSE MEDIA SUBTITLE [SUBTITLE] "
               "[--title TEXT]\n"
               "       lumeport-course export-anki [PROGRAMDIR] OUT.apkg [--course NAME] "
               "[--all]\n"
               "       lumeport-course due [PROGRAMDIR] [--at TIME]\n"
               "       lumeport-course compare ORIGINAL TAKE\n",
               stderr);
    return Unusable;
}

// Exit 0 on a hit, 1 on a miss.
int lookUp(const QString& dictionaryFile, const QString& word) {
    const DocumentRead read = readDocument(dictionaryFile);
    if (!read.ok) {
        PrintError(read.error);
        return Unusable;
    }
    Dictionary dictionary;
    dictionary.SetText(read.text);
    const WordLookupResult result = dictionary.LookUp(word);
    PrintOut(LookupJsonLine(result));
    return result.how == WordLookupResult::How::None ? Problems : Clean;
}

int printScript(const QString& file) {
    const DocumentRead read = readDocument(file);
    if (!read.ok) {
        PrintError(read.error);
        return Unusable;
    }
    const SentenceTable table = SentenceTable::FromScriptText(read.text);
    for (int n = 1; n <= table.SentenceCount(); ++n)
        PrintOut(SentenceJsonLine(n, table[n]));
    return Clean;
}

int printText(const QString& file) {
    const DocumentRead read = readDocument(file);
    if (!read.ok) {
        PrintError(read.error);
        return Unusable;
    }
    PrintOut(read.text.toUtf8() + "\n");
    return Clean;
}

int check(QStringList args) {
    if (!ProgramDirArgument(args, 0, 0)) return Unusable;
    if (args.size() != 1) return usage();
    const QString programDir = args[0];
    if (!IsProgramDir(programDir)) return Unusable;
    const std::vector<CourseProblem> problems = CheckProgramDir(programDir);
    bool clean = true;
    for (const CourseProblem& p : problems) {
        PrintOut(p.line().toUtf8() + "\n");
        clean = clean && p.warning;
    }
    return clean ? Clean : Problems;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (!args.isEmpty() && args[0] == "import") return RunImport(args.mid(1));
    if (!args.isEmpty() && args[0] == "export-anki") return RunExportAnki(args.mid(1));
    if (!args.isEmpty() && args[0] == "due") return RunDue(args.mid(1));
    if (!args.isEmpty() && args[0] == "compare") return RunCompare(args.mid(1));
    if (!args.isEmpty() && args[0] == "check") return check(args.mid(1));
    if (args.size() == 3 && args[0] == "lookup") return lookUp(args[1], args[2]);
    if (args.size() != 2) return usage();
    if (args[0] == "script") return printScript(args[1]);
    if (args[0] == "text") return printText(args[1]);
    return usage();
}
