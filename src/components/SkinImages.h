#pragma once

#include <QQuickImageProvider>

// The skin's pictures (action bar, logo, backgrounds, icons, flags, splash),
// read from the app's resources as "image://skin/<path under skins/>".
// Qt Quick reads a picture named by a file or resource URL only after it has
// listed every image format it has plugins for, which loads each of those
// plugins; the skin's pictures are PNG and JPEG, read here by their suffix.
// A picture asked for at a size is read at that size in device pixels, made
// smaller keeping its proportions, never larger.
class SkinImages : public QQuickImageProvider
{
public:
    SkinImages();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
