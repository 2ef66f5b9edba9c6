#include "AnkiDeck.h"

#include "CourseLibrary.h"
#include "CoursePaths.h"
#include "DocumentText.h"
#include "LessonMediaFinder.h"
#include "LessonScript.h"
#include "SentenceTable.h"
#include "StudyRecord.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

namespace lumeport {

namespace {

const QString kDeckName = QStringLiteral("Lumeport");

bool cancelled(const std::atomic_bool* cancel) {
    return cancel && cancel->load();
}

QString placeText(const QString& course, int lesson, int sentence) {
    return QStringLiteral("%1, lesson %2, sentence %3").arg(course).arg(lesson).arg(sentence);
}

QString missingMediaWarning(const QString& media) {
    return QStringLiteral("no media %1: its sentences go without sound").arg(media);
}

// The courses the deck covers, in the library's order; nothing when the one named is none.
std::optional<std::vector<Course>> coursesOf(const QString& programDir, const QString& named) {
    const CourseLibrary library = CourseLibrary::Read(programDir);
    if (named.isEmpty()) return library.courses();
    if (const Course* course = library.find(named)) return std::vector<Course>{*course};
    return std::nullopt;
}

// Every sentence of every lesson of the courses. A lesson whose media is missing gives its
// sentences without sound, and a warning.
bool addEveryLesson(const QString& programDir, const std::vector<Course>& courses,
                    const std::atomic_bool* cancel, AnkiDeck& deck) {
    for (const Course& course : courses) {
        for (int lesson = 1; lesson <= course.titles.size(); ++lesson) {
            if (cancelled(cancel)) return false;
            LessonSentences read = ReadLessonSentences(programDir, course.name, lesson);
            if (!read.ok) {
                deck.error = read.error;
                return false;
            }
            if (!read.missingMedia.isEmpty())
                deck.warnings << missingMediaWarning(read.missingMedia);
            std::move(read.sentences.begin(), read.sentences.end(),
                      std::back_inserter(deck.request.sentences));
        }
    }
    return true;
}

// The lessons of the graded sentences, each read once: the record gives its cards ordered by
// lesson.
class LessonReader {
public:
    LessonReader(const QString& programDir, AnkiDeck& deck)
        : programDir_(programDir)
        , deck_(deck) {}

    const LessonSentences& lesson(const QString& course, int lesson) {
        if (course == course_ && lesson == lesson_) return read_;
        course_ = course;
        lesson_ = lesson;
        read_ = ReadLessonSentences(programDir_, course, lesson);
        if (!read_.missingMedia.isEmpty())
            deck_.warnings << missingMediaWarning(read_.missingMedia);
        return read_;
    }

private:
    const QString& programDir_;
    AnkiDeck& deck_;
    QString course_;
    int lesson_ = 0;
    LessonSentences read_;
};

// The sentences the learner graded, as their lessons say them now. One the lesson no longer
// says (the script changed, or is gone) is left out: its clip and text would be another
// sentence's.
bool addGradedSentences(const QString& programDir, const StudyRecord& record, const QString& course,
                        const std::atomic_bool* cancel, AnkiDeck& deck) {
    LessonReader lessons(programDir, deck);
    for (const StudyCard& card : record.gradedSentences(course)) {
        if (cancelled(cancel)) return false;
        const StudySentence& s = card.sentence;
        const LessonSentences& read = lessons.lesson(s.course, s.lesson);
        const QString place = placeText(s.course, s.lesson, s.sentence);
        if (!read.ok) {
            deck.warnings << QStringLiteral("%1 left out: %2").arg(place, read.error);
            continue;
        }
        const std::size_t at = std::size_t(s.sentence - 1);
        if (s.sentence < 1 || at >= read.sentences.size() ||
            read.sentences[at].english != s.english) {
            deck.warnings << QStringLiteral("%1 left out: its lesson no longer says \"%2\"")
                                 .arg(place, s.english);
            continue;
        }
        deck.request.sentences.push_back(read.sentences[at]);
    }
    return true;
}

// Word/<first letter>/<headword>.wav below the ProgramDir; empty for a headword that could
// lead outside it. The file need not exist.
QString wordRecordingPath(const QString& programDir, const QString& headword) {
    // The headword comes from the dictionary file: it may name no file below the ProgramDir.
    if (headword.isEmpty() || headword.contains(u'/') || headword.contains(u'\\') ||
        headword.contains(QLatin1String("..")) || headword.contains(QChar(0)))
        return {};
    const QString path =
        ProgramPath(programDir, {QStringLiteral("Word"), headword.left(1), headword + ".wav"});
    const QString root = QDir(programDir).absolutePath() + u'/';
    return QDir::cleanPath(QDir(programDir).absoluteFilePath(path)).startsWith(root) ? path
                                                                                     : QString();
}

// The meeting a word's card shows: the newest, or the newest in the course asked for.
const Meeting* meetingShown(const NotebookEntry& entry, const QString& course) {
    for (const Meeting& meeting : entry.meetings)
        if (course.isEmpty() || meeting.sentence.course == course) return &meeting;
    return nullptr;
}

// The notebook's words, of the course when one is named: those met in it.
void addNotebookWords(const QString& programDir, const StudyRecord& record, const QString& course,
                      const HeadwordLookup& headwordOf, AnkiDeck& deck) {
    for (const NotebookEntry& entry : record.notebook()) {
        const Meeting* met = meetingShown(entry, course);
        if (!met && !course.isEmpty()) continue;
        // The dictionary ends a meaning with a line break, which a card would show as a blank line.
        const QString meaning = QString(entry.word.meaning).replace("\r\n", "\n").trimmed();
        AnkiWord word{entry.word.headword, entry.word.pronunciation, meaning, {}, {}, {}};
        if (met) {
            word.sentence = met->sentence.english;
            word.form = WordFormIn(word.sentence, word.headword, headwordOf);
        }
        const QString recording = wordRecordingPath(programDir, word.headword);
        if (!recording.isEmpty() && QFileInfo(recording).isFile()) word.recordingPath = recording;
        deck.request.words.push_back(std::move(word));
    }
}

} // namespace

AnkiDeck MakeAnkiDeck(const QString& programDir, const AnkiDeckScope& scope,
                      const HeadwordLookup& headwordOf, const std::atomic_bool* cancel) {
    AnkiDeck deck;
    deck.request.deckName = scope.course.isEmpty() ? kDeckName : kDeckName + "::" + scope.course;
    const std::optional<std::vector<Course>> courses = coursesOf(programDir, scope.course);
    if (!courses) {
        deck.error = QStringLiteral("%1: no course %2")
                         .arg(QDir::toNativeSeparators(programDir), scope.course);
        return deck;
    }
    const StudyRecord record(programDir, StudyAccess::ReadOnly);
    if (!record.available()) {
        deck.error = record.notice();
        return deck;
    }
    const bool sentencesAdded =
        scope.everySentence ? addEveryLesson(programDir, *courses, cancel, deck)
                            : addGradedSentences(programDir, record, scope.course, cancel, deck);
    if (!sentencesAdded) return deck;
    addNotebookWords(programDir, record, scope.course, headwordOf, deck);
    deck.ok = true;
    return deck;
}

LessonSentences ReadLessonSentences(const QString& programDir, const QString& course, int lesson) {
    const DocumentRead script = readDocument(LessonScriptPath(programDir, course, lesson));
    if (!script.ok) return {false, script.error, {}, {}};
    LessonSentences result{true, {}, {}, {}};
    const FoundLessonMedia media = FindLessonMedia(programDir, course, lesson);
    QString mediaPath = media.path;
    if (!mediaPath.isEmpty() && !QFileInfo(mediaPath).isFile()) {
        result.missingMedia =
            QDir::toNativeSeparators(media.named.isEmpty() ? mediaPath : media.named);
        mediaPath.clear();
    }
    const SentenceTable table = SentenceTable::FromScriptText(script.text);
    for (int n = 1; n <= table.SentenceCount(); ++n) {
        const SentenceEntry& e = table[n];
        const std::optional<double> start = SecondsFromTimeText(e.StartTime);
        const std::optional<double> end = SecondsFromTimeText(e.EndTime);
        const bool timed = start && end;
        result.sentences.push_back({course, lesson, n, e.EnglishText, e.ChineseText,
                                    AnnotationAsTyped(e.NoteText), timed ? mediaPath : QString(),
                                    timed ? *start : 0.0, timed ? *end : 0.0});
    }
    return result;
}

QString WordFormIn(const QString& sentence, const QString& headword,
                   const HeadwordLookup& headwordOf) {
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z]+(?:['’-][A-Za-z]+)*"));
    QStringList words;
    for (auto match = kWord.globalMatch(sentence); match.hasNext();)
        words << match.next().captured();
    for (const QString& word : words)
        if (word.compare(headword, Qt::CaseInsensitive) == 0) return {};
    if (!headwordOf) return {};
    for (const QString& word : words)
        if (headwordOf(word).compare(headword, Qt::CaseInsensitive) == 0) return word;
    return {};
}

} // namespace lumeport
