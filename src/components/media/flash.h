#pragma once

#include "components/core/component.h"

namespace zl {

class PlaceholderPart;

// A Flash movie. Nothing here plays Flash, so the component shows a framed
// placeholder with its movie's file name; it keeps its keys and its movie
// (`Flash/<RandomName>.swf` in the working directory) so that the project
// is written back as it was read. Freeing the component leaves its movie;
// the author deleting it takes the movie along only while no saved page
// names it yet (see movieSaved).
class TFlash : public Component {
    Q_OBJECT
public:
    explicit TFlash(EditorState* editor);

    // The alignment of the movie in its box: the sum of 1 (left), 2 (right),
    // 4 (top) and 8 (bottom); 0 centres it both ways.
    int flashPosition() const { return m_flashPosition; }
    void setFlashPosition(int position);

    // The name of the movie file without ".swf", empty until the component
    // has a movie.
    QString randomName() const { return m_randomName; }
    void setRandomName(const QString& name);
    QString movieFileName() const;

    // Whether the page was saved since this component was read or placed:
    // deleting the component then leaves its movie, otherwise the movie
    // goes with it. Components read or placed start unsaved.
    bool movieSaved() const { return m_movieSaved; }
    void setMovieSaved(bool saved) { m_movieSaved = saved; }

    PlaceholderPart* placeholder() const { return m_placeholder; }

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

protected:
    void layoutParts() override;

private:
    PlaceholderPart* m_placeholder;
    int m_flashPosition = 0;
    QString m_randomName;
    bool m_movieSaved = false;
};

} // namespace zl
