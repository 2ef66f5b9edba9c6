#include "ReviewRound.h"

#include "MediaPlayer.h"
#include "SentenceClipPlayer.h"
#include "StudyRecord.h"
#include "StudySession.h"
#include "WordRecordingPath.h"

#include <QFileInfo>
#include <algorithm>

namespace lumeport {

ReviewRound::ReviewRound(StudySession& study, SentenceClipPlayer& clips, MediaPlayer& wordPlayer,
                         QString programDir)
    : study_(study)
    , clips_(clips)
    , wordPlayer_(wordPlayer)
    , programDir_(std::move(programDir)) {}

bool ReviewRound::Start() {
    StudyRecord* record = study_.record();
    cards_ = record ? record->dueCards(study_.Now()) : std::vector<StudyCard>{};
    next_ = 0;
    graded_ = 0;
    present();
    return running();
}

void ReviewRound::End() {
    Silence();
    next_ = cards_.size();
    answerShown_ = false;
    problem_.clear();
    emit changed();
}

// A sentence is heard at once, its text hidden; a word is seen in its sentence, blanked, and
// heard only with its answer, since its recording would give it away.
void ReviewRound::present() {
    answerShown_ = false;
    problem_.clear();
    if (const StudyCard* shown = card(); shown && shown->kind == CardKind::Sentence)
        playSentence();
    else
        Silence();
    emit changed();
}

void ReviewRound::ShowOrReplay() {
    const StudyCard* shown = card();
    if (!shown) return;
    answerShown_ = true;
    if (shown->kind == CardKind::Sentence)
        playSentence();
    else
        playWord();
    emit changed();
}

void ReviewRound::playSentence() {
    if (!clips_.Play(card()->sentence)) problem_ = clips_.problem();
}

// The word's own recording, when the ProgramDir has one.
void ReviewRound::playWord() {
    clips_.Stop();
    const QString path = WordRecordingPath(programDir_, card()->word.headword);
    if (!path.isEmpty() && QFileInfo(path).isFile()) wordPlayer_.SetFile(path);
}

bool ReviewRound::Grade(int grade) {
    const StudyCard* shown = card();
    if (!shown || !answerShown_ || grade < 1 || grade > 4) return false;
    if (!study_.GradeCard(shown->id, static_cast<Rating>(grade))) {
        problem_ = QStringLiteral("这个评分没有存进学习记录，请再试一次。");
        emit changed();
        return false;
    }
    ++graded_;
    ++next_;
    if (!running()) takeNewlyDue();
    present();
    return true;
}

// At the round's end, the cards that fell due while it ran (failed ones come back after a
// minute or ten) carry it on.
void ReviewRound::takeNewlyDue() {
    StudyRecord* record = study_.record();
    if (!record) return;
    std::vector<StudyCard> due = record->dueCards(study_.Now());
    cards_.insert(cards_.end(), std::make_move_iterator(due.begin()),
                  std::make_move_iterator(due.end()));
}

std::array<QString, 4> ReviewRound::Intervals() const {
    const StudyCard* shown = card();
    return shown ? study_.IntervalCaptions(shown->id) : std::array<QString, 4>{};
}

void ReviewRound::Silence() {
    clips_.Stop();
}

} // namespace lumeport
