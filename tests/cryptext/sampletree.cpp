/*
 * Builds a fixed folder tree on disk and reads any tree back as a map from relative path to
 * content, so two trees compare with ==. build() creates every file through writeFile(), which
 * first makes the missing parent folders. snapshot() walks the whole tree, hidden entries
 * included.
 */
#include "sampletree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <stdexcept>

void SampleTree::writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void SampleTree::build(const QString& root) {
    QByteArray binary(5 * 1024 * 1024, Qt::Uninitialized);
    // Seed 42 makes the 5 MB binary the same on every run. fillRange writes size()/4 quint32
    // words, which covers the whole buffer because 5 MiB divides by 4.
    QRandomGenerator random(42);
    random.fillRange(reinterpret_cast<quint32*>(binary.data()), binary.size() / 4);

    writeFile(root + "/config.ini", "[Info]\r\nVersion=2.0\r\n");
    writeFile(root + "/question/1/struct.ini", "[Main]\r\nCount=3\r\n");
    writeFile(root + "/question/1/sounds.ini", "");
    writeFile(root + "/question/2/struct.ini", QByteArray(4096, 'x'));
    writeFile(root + "/question/2/picture.bin", binary);
    writeFile(root + "/Sounds/Звонок.wav", "RIFF....WAVE");
    writeFile(root + "/Папка с вопросами/Ответ №1.txt", "Привет");
    writeFile(root + "/Flash/日本 и Русь.swf", "FWS");
    writeFile(root + "/run.sh", "#!/bin/sh\n");
    QFile::setPermissions(root + "/run.sh", QFile::permissions(root + "/run.sh") |
                                                QFileDevice::ExeOwner | QFileDevice::ExeUser);
    // An empty folder has no file that would create it, so it is made directly; snapshot records
    // it as "<folder>".
    QDir().mkpath(root + "/empty folder");
}

QMap<QString, QByteArray> SampleTree::snapshot(const QString& root) {
    QMap<QString, QByteArray> tree;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened is left out of the map, so it shows up as a missing key
        // rather than as empty content.
        if (it.fileInfo().isDir())
            tree.insert(base.relativeFilePath(path), "<folder>");
        else if (file.open(QIODevice::ReadOnly))
            tree.insert(base.relativeFilePath(path), file.readAll());
    }
    return tree;
}
