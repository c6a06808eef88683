/*
 * Plays one local file at a time through a QMediaPlayer routed to its own audio output; each play
 * stops the previous file first.
 */
#include "player/mediaplayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace zl {

MediaPlayer::MediaPlayer(QObject* parent)
    : QObject(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this)) {
    m_player->setAudioOutput(m_output);
}

MediaPlayer::~MediaPlayer() {
    m_player->stop();
}

void MediaPlayer::play(const QString& file) {
    m_player->stop();
    if (file.isEmpty())
        return;
    m_player->setSource(QUrl::fromLocalFile(file));
    m_player->play();
}

} // namespace zl
