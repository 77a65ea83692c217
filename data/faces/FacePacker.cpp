// zrs-face-pack <png-dir> <out-stream>: packs the face sources into the stream that the program
// carries as a resource. Runs at build time.

#include "FaceStreamWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: zrs-face-pack <png-dir> <out-stream>\n");
        return 2;
    }
    QString error;
    const QList<QImage> faces = LoadFaceSources(args[1], &error);
    const QByteArray stream = faces.isEmpty() ? QByteArray() : PackFaceStream(faces, &error);
    if (stream.isEmpty()) {
        std::fprintf(stderr, "zrs-face-pack: %s\n", qPrintable(error));
        return 1;
    }
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(stream) != stream.size() || !out.commit()) {
        std::fprintf(stderr, "zrs-face-pack: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
