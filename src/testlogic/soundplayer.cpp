#include "testlogic/soundplayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace zl {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() {
    stop();
}

bool SoundPlayer::deviceAvailable() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

// The player is made on first use: building it loads the media back end,
// which a dialog that never plays need not wait for.
void SoundPlayer::play(const QString& path) {
    stop();
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
    }
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

void SoundPlayer::stop() {
    if (m_player)
        m_player->stop();
}

} // namespace zl
