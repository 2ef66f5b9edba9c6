#pragma once
// The study view the learner has chosen with the tabs. The view switcher owns the choice; the
// playback layer, below the views, asks for it through ViewModeSource.

namespace lumeport {

// The tab's index: the tabs stand on screen in the order Play, SentenceCard, FullText,
// Translation, Dictation, Notes, Review.
enum class ViewMode {
    Play = 0,
    FullText = 1,
    Translation = 2,
    Dictation = 3,
    Notes = 4,
    SentenceCard = 5,
    Review = 6, // what is due for review, the notebook, search and export
};

inline constexpr int ViewCount = 7;

inline int IndexOf(ViewMode mode) {
    return static_cast<int>(mode);
}

class ViewModeSource {
public:
    virtual ~ViewModeSource() = default;
    virtual ViewMode viewMode() const = 0;
};

} // namespace lumeport
