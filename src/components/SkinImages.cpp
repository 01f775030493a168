#include "components/SkinImages.h"

#include <QFile>
#include <QImageReader>

namespace {

// The size a picture of `original` is read at for `requested` (a side of 0
// or less is not asked for); an invalid size when it is read as it is.
QSize skinReadSize(const QSize &original, const QSize &requested)
{
    if ((requested.width() <= 0 && requested.height() <= 0) || original.isEmpty())
        return {};
    qreal ratio = 0.0;
    if (requested.width() > 0 && requested.width() < original.width())
        ratio = qreal(requested.width()) / original.width();
    if (requested.height() > 0 && requested.height() < original.height()) {
        const qreal heightRatio = qreal(requested.height()) / original.height();
        if (ratio == 0.0 || heightRatio < ratio)
            ratio = heightRatio;
    }
    if (ratio <= 0.0)
        return {};
    return {qRound(original.width() * ratio), qRound(original.height() * ratio)};
}

} // namespace

SkinImages::SkinImages()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage SkinImages::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString path = QStringLiteral(":/qt/qml/Fairlink/skins/") + id;
    if (!QFile::exists(path))
        return {};
    // Read by its suffix alone: a reader left to find the format asks every
    // image plugin whether it reads it, which loads them all.
    QImageReader reader(path, path.section(QLatin1Char('.'), -1).toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QSize original = reader.size();
    const QSize scaled = skinReadSize(original, requestedSize);
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    QImage image;
    if (!reader.read(&image))
        return {};
    if (size)
        *size = original;
    return image;
}
