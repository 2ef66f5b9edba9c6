#include "AnkiPackage.h"

#include "AnkiClips.h"
#include "AnkiCollection.h"
#include "AnkiFieldText.h"
#include "AnkiIds.h"
#include "SentenceHash.h"
#include "ZipArchive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lumeport {

namespace {

const QString kCollectionFile = QStringLiteral("collection.anki2");
// The map from the numbered files of the package to the names the notes call them by.
const QString kMediaMapFile = QStringLiteral("media");
const QString kDefaultDeckName = QStringLiteral("Lumeport");

QString cannotWrite(const QString& path, const QString& cause) {
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), cause);
}

// A media file of the package: stored as its number, played under its name.
struct PackagedMedia {
    QString name;
    QString file;
};

// Where a clip's sound goes once cut: the note's field and the name it plays under.
struct ClipTarget {
    std::size_t note = 0;
    int field = 0;
    QString name;
};

// Gathers the notes and their sound in a work folder beside the target.
class PackageBuilder {
public:
    PackageBuilder(const AnkiExport& request, const AnkiExportControl& control,
                   const QString& workDir)
        : request_(request)
        , control_(control)
        , work_(workDir)
        , total_(int(request.sentences.size() + request.words.size())) {
        content_.deckName = request.deckName.isEmpty() ? kDefaultDeckName : request.deckName;
        content_.modifiedSeconds = QDateTime::currentSecsSinceEpoch();
    }

    // False when the export was cancelled on the way.
    bool gather();
    QString writePackage(const QString& zipPath);
    AnkiExportResult& result() { return result_; }

private:
    bool cancelled() const { return control_.cancel && control_.cancel->load(); }
    void report(int done) const {
        if (control_.progress) control_.progress(done, total_);
    }
    void addSentence(const AnkiSentence& sentence);
    void addWord(const AnkiWord& word);
    // The note with its ids; false when a note of the same identity is in already.
    bool startNote(const QStringList& identity, const AnkiNoteType& type, AnkiNoteRow* note);
    // A clip for the field of the note about to be added.
    void queueClip(const AnkiClipJob& job, int field, const QString& guid);
    void cutClips();
    QString writeMediaMap() const;

    const AnkiExport& request_;
    const AnkiExportControl& control_;
    QDir work_;
    int total_;
    AnkiCollectionContent content_;
    std::vector<AnkiClipJob> clipJobs_;
    std::vector<ClipTarget> clipTargets_;
    std::vector<PackagedMedia> media_;
    QSet<QString> guids_;
    QSet<qint64> noteIds_;
    QSet<qint64> cardIds_;
    AnkiExportResult result_;
};

// The notes first, then their clips: every note without a clip counts as done before the
// first clip is cut.
bool PackageBuilder::gather() {
    for (const AnkiSentence& sentence : request_.sentences) {
        if (cancelled()) return false;
        addSentence(sentence);
    }
    for (const AnkiWord& word : request_.words) {
        if (cancelled()) return false;
        addWord(word);
    }
    cutClips();
    return !cancelled();
}

// Two different identities whose ids meet (a chance in a trillion a pair) still get two notes:
// the later one moves to the next free id.
qint64 claimId(qint64 id, QSet<qint64>& taken) {
    while (taken.contains(id))
        ++id;
    taken.insert(id);
    return id;
}

bool PackageBuilder::startNote(const QStringList& identity, const AnkiNoteType& type,
                               AnkiNoteRow* note) {
    const QByteArray digest = IdentityDigest(identity);
    note->guid = StableGuid(digest);
    if (guids_.contains(note->guid)) return false;
    guids_.insert(note->guid);
    note->id = claimId(StableId(digest), noteIds_);
    note->cardId = claimId(StableId(IdentityDigest(identity + QStringList{"card 0"})), cardIds_);
    note->type = &type;
    for (int i = 0; i < type.fields.size(); ++i)
        note->fields.append(QString());
    return true;
}

void PackageBuilder::addSentence(const AnkiSentence& s) {
    AnkiNoteRow note;
    // The sentence as the study record knows it: re-spacing its English makes no new note.
    const QStringList identity{QStringLiteral("sentence"), s.course, QString::number(s.lesson),
                               QString::number(s.index), QString::number(englishHash(s.english))};
    if (!startNote(identity, SentenceNoteType(), &note)) return;
    note.fields[SentenceField::English] = FieldHtml(s.english);
    note.fields[SentenceField::Chinese] = FieldHtml(s.chinese);
    note.fields[SentenceField::Note] = FieldHtml(s.note);
    note.fields[SentenceField::Source] =
        FieldHtml(QStringLiteral("%1 · %2 · %3").arg(s.course).arg(s.lesson).arg(s.index));
    if (!s.mediaPath.isEmpty() && s.end > s.start)
        queueClip({s.mediaPath, s.start, s.end}, SentenceField::Audio, note.guid);
    content_.notes.push_back(std::move(note));
    ++result_.sentences;
}

void PackageBuilder::addWord(const AnkiWord& w) {
    AnkiNoteRow note;
    if (!startNote({QStringLiteral("word"), w.headword}, WordNoteType(), &note)) return;
    note.fields[WordField::Word] = FieldHtml(w.headword);
    note.fields[WordField::Pronunciation] = FieldHtml(w.pronunciation);
    note.fields[WordField::Meaning] = FieldHtml(w.meaning);
    note.fields[WordField::Sentence] = FieldHtmlWithWordsInBold(w.sentence, {w.headword, w.form});
    // A word without a recording of its own is the usual case, not a fault.
    if (QFileInfo(w.recordingPath).isFile())
        queueClip({w.recordingPath, 0, 0}, WordField::Audio, note.guid);
    content_.notes.push_back(std::move(note));
    ++result_.words;
}

void PackageBuilder::queueClip(const AnkiClipJob& job, int field, const QString& guid) {
    // Named for the note, so a new export of it brings the same file.
    const QString name =
        QStringLiteral("lumeport-%1.mp3").arg(StableName(IdentityDigest({guid, "sound"})));
    clipJobs_.push_back(job);
    clipTargets_.push_back({content_.notes.size(), field, name});
}

// A clip that cannot be had leaves its note without sound, and a warning.
void PackageBuilder::cutClips() {
    const int already = total_ - int(clipJobs_.size());
    report(already);
    const std::vector<AnkiClipOutcome> outcomes = CutAnkiClips(
        clipJobs_, work_.path(), [&](int done) { report(already + done); }, control_.cancel);
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const ClipTarget& target = clipTargets_[i];
        if (outcomes[i].ok) {
            media_.push_back({target.name, outcomes[i].file});
            content_.notes[target.note].fields[target.field] = SoundField(target.name);
        } else if (!outcomes[i].error.isEmpty()) {
            result_.warnings.append(outcomes[i].error);
        }
    }
}

QString PackageBuilder::writeMediaMap() const {
    QJsonObject map;
    for (std::size_t i = 0; i < media_.size(); ++i)
        map.insert(QString::number(i), media_[i].name);
    QFile file(work_.filePath(kMediaMapFile));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(map).toJson(QJsonDocument::Compact)) < 0)
        return cannotWrite(file.fileName(), file.errorString());
    return {};
}

QString PackageBuilder::writePackage(const QString& zipPath) {
    QString problem = WriteAnkiCollection(work_.filePath(kCollectionFile), content_);
    if (problem.isEmpty()) problem = writeMediaMap();
    if (!problem.isEmpty()) return problem;
    std::vector<ZipEntry> entries{{kCollectionFile, work_.filePath(kCollectionFile), true},
                                  {kMediaMapFile, work_.filePath(kMediaMapFile), true}};
    for (std::size_t i = 0; i < media_.size(); ++i)
        entries.push_back({QString::number(i), media_[i].file, false});
    result_.clips = int(media_.size());
    return WriteZipArchive(zipPath, entries);
}

// Puts the finished package in the target's place in one step: the old one stays whole until
// the new one is there.
QString replaceTarget(const QString& finished, const QString& target) {
    if (std::rename(QFile::encodeName(finished).constData(),
                    QFile::encodeName(target).constData()) != 0)
        return cannotWrite(target, QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

AnkiExportResult failed(const QString& error) {
    AnkiExportResult result;
    result.error = error;
    return result;
}

} // namespace

AnkiExportResult WriteAnkiPackage(const AnkiExport& request, const AnkiExportControl& control) {
    if (request.outputPath.isEmpty()) return failed(QStringLiteral("No file to write the deck to"));
    const QFileInfo target(request.outputPath);
    if (target.isDir()) return failed(cannotWrite(request.outputPath, "it is a folder"));
    // The work folder lies beside the target, so the finished package moves into place
    // without a copy.
    QTemporaryDir work(target.absoluteDir().filePath("." + target.fileName() + "-XXXXXX"));
    if (!work.isValid()) return failed(cannotWrite(request.outputPath, work.errorString()));
    PackageBuilder builder(request, control, work.path());
    AnkiExportResult& result = builder.result();
    if (!builder.gather()) {
        result.cancelled = true;
        result.error = QStringLiteral("Export to %1 cancelled")
                           .arg(QDir::toNativeSeparators(request.outputPath));
        return result;
    }
    const QString finished = work.filePath("package.apkg");
    result.error = builder.writePackage(finished);
    if (result.error.isEmpty()) result.error = replaceTarget(finished, target.absoluteFilePath());
    result.ok = result.error.isEmpty();
    return result;
}

} // namespace lumeport
