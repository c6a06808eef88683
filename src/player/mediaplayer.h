#pragma once

#include <QObject>

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

namespace zl {

// Plays the sounds and videos of "Play" actions: one at a time, not
// waited for, going on across pages. A file the backend cannot play is
// passed over in silence.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    // Stops what plays; an empty name only stops.
    void play(const QString& file);

private:
    QMediaPlayer* m_player;
    QAudioOutput* m_output;
};

} // namespace zl
