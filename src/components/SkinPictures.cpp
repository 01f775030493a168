/*
 * Registers the skin's image provider under the name that root() puts in its address, so both must
 * match.
 */
#include "components/SkinPictures.h"

#include "components/SkinImages.h"

#include <QQmlEngine>

SkinPictures *SkinPictures::create(QQmlEngine *engine, QJSEngine *)
{
    // The engine owns both.
    engine->addImageProvider(QStringLiteral("skin"), new SkinImages);
    return new SkinPictures;
}

QString SkinPictures::root() const
{
    return QStringLiteral("image://skin/");
}
