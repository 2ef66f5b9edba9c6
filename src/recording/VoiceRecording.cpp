#include "VoiceRecording.h"

#include "CoursePaths.h"
#include "Form1.h"
#include "MediaPlayer.h"
#include "Transport.h"
#include "WaveRecorder.h"

namespace lumeport {

VoiceRecording::VoiceRecording(Form1& form, WaveRecorder& recorder, MediaPlayer& lessonPlayer,
                               Transport& transport, const SpokenTakes& takes)
    : form_(form)
    , recorder_(recorder)
    , player_(lessonPlayer)
    , transport_(transport)
    , takes_(takes) {
    connect(form.RecordCommand, &Control::clicked, this, &VoiceRecording::ClickRecord);
    connect(form.UserVoiceCommand, &Control::clicked, this, &VoiceRecording::ClickPlay);
    connect(form.SoftwareVoiceCommand, &Control::clicked, &transport, &Transport::Repeat);
}

bool VoiceRecording::recording() const {
    return form_.RecordCommand->caption() == StopCaption;
}

TakePlace VoiceRecording::currentPlace() const {
    const FormState& s = form_.state;
    return {s.Lesson.CourseName, s.Lesson.LessonNo, s.CurrentSentence};
}

void VoiceRecording::PrepareDevice() {
    recorder_.Close();
    recorder_.Open(ProgramPath(form_.state.ProgramDir, {"Recorder.wav"}));
}

// The caption is the state: "录音" idle, "停止" recording.
void VoiceRecording::ClickRecord() {
    const bool wasRecording = recording();
    emit buttonPressed();
    if (!wasRecording) return StartRecording();
    stopByButton();
}

// Stopped by its button, the recording is kept, and the learner compares with the lesson next:
// it stops where it is, both trackers off; the transport buttons keep what they show.
void VoiceRecording::stopByButton() {
    if (recording()) StopRecording();
    form_.Timer2->stop();
    form_.Timer1->stop();
    player_.Pause();
}

void VoiceRecording::StartRecording() {
    recorded_ = currentPlace();
    form_.RecordCommand->setCaption(StopCaption);
    PrepareDevice();
    recorder_.Record();
}

std::optional<TakeFile> VoiceRecording::StopRecording() {
    form_.RecordCommand->setCaption(RecordCaption);
    recorder_.Stop();
    const QByteArray wave = recorder_.RecordingAsWave();
    if (wave.isEmpty()) {
        emit nothingRecorded();
        return std::nullopt;
    }
    const SavedTake saved = takes_.save(recorded_, wave);
    ShowSentence();
    if (!saved.take) {
        emit takeNotSaved(saved.error);
        return std::nullopt;
    }
    emit takeSaved(recorded_, *saved.take);
    return saved.take;
}

// Pressed while recording, the recording is stopped first, so what was just said is heard.
void VoiceRecording::ClickPlay() {
    emit buttonPressed();
    if (recording()) stopByButton();
    if (const std::optional<TakeFile> take = takes_.newest(currentPlace())) PlayTake(take->path);
}

void VoiceRecording::PlayTake(const QString& path) {
    playedTake_ = path;
    recorder_.PlayFile(path);
    emit takePlaying(path);
}

void VoiceRecording::ShowSentence() {
    form_.UserVoiceCommand->setEnabled(takes_.newest(currentPlace()).has_value());
}

} // namespace lumeport
