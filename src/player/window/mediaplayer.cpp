/*
 * Plays one local media file at a time through a QMediaPlayer wired to its own audio output. When
 * the current source has video, it shows a video widget over a given screen. hasVideoChanged shows
 * or hides that widget, and reaching the end of the media or an invalid source hides it.
 */
#include "player/window/mediaplayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

namespace zl {

MediaPlayer::MediaPlayer(QObject* parent)
    : QObject(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this)) {
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::hasVideoChanged, this, &MediaPlayer::showVideo);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                    showVideo(false);
            });
}

MediaPlayer::~MediaPlayer() {
    m_player->stop();
}

// The picture covers the screen; the video keeps its proportions on it.
void MediaPlayer::setVideoScreen(QWidget* screen) {
    // A later call replaces the earlier widget, so only one video widget ever feeds the player.
    delete m_video;
    m_video = new QVideoWidget(screen);
    m_video->hide();
    m_player->setVideoOutput(m_video.data());
}

void MediaPlayer::play(const QString& file) {
    m_player->stop();
    showVideo(false);
    // The stop and hide above still happen for an empty name, which is how playback is stopped
    // without starting another file.
    if (file.isEmpty())
        return;
    m_player->setSource(QUrl::fromLocalFile(file));
    m_player->play();
}

QWidget* MediaPlayer::shownVideo() const {
    return m_video && m_video->isVisible() ? m_video.data() : nullptr;
}

void MediaPlayer::showVideo(bool video) {
    if (!m_video)
        return;
    if (!video) {
        m_video->hide();
        return;
    }
    // The widget is sized to its parent's rect on each showing, so a screen resized since the last
    // video is still fully covered.
    m_video->setGeometry(m_video->parentWidget()->rect());
    m_video->raise();
    m_video->show();
}

} // namespace zl
