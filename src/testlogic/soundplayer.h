#pragma once

#include <QObject>

class QAudioOutput;
class QMediaPlayer;

namespace zl {

// Plays the sounds of "Play" actions while the author tests them; one sound
// at a time, a new one stops the last.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Whether the system offers any sound output at all; without one the
    // sound controls are not offered.
    static bool deviceAvailable();

    void play(const QString& path);
    void stop();

private:
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
};

} // namespace zl
