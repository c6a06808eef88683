#pragma once

#include <QObject>
#include <QPointer>

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;
class QWidget;

namespace zl {

// Plays the sounds and videos of "Play" actions: one at a time, not
// waited for, going on across pages. A file the backend cannot play is
// passed over in silence. A video's pictures are shown over the screen it
// is given, without a frame, until the video ends or another starts.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    void setVideoScreen(QWidget* screen);
    // Stops what plays; an empty name only stops.
    void play(const QString& file);

    // The video's picture while a video plays, else null.
    QWidget* shownVideo() const;

private:
    void showVideo(bool video);

    QMediaPlayer* m_player;
    QAudioOutput* m_output;
    QPointer<QVideoWidget> m_video;
};

} // namespace zl
