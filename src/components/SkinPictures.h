#pragma once

#include <QObject>
#include <QtQmlIntegration>

class QJSEngine;
class QQmlEngine;

// Where the skin's pictures are read from, for the theme. Made once per
// engine, the first time the theme names a picture: it gives that engine
// the skin's image provider (SkinImages) before any picture is asked for,
// so every engine that shows the app's QML (the app's, a test's, a
// benchmark's) has it.
class SkinPictures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString root READ root CONSTANT FINAL)

public:
    static SkinPictures *create(QQmlEngine *engine, QJSEngine *);

    // The start of a skin picture's URL; its path under skins/ follows.
    QString root() const;

private:
    // Made by create() alone: given a constructor it can use, the engine
    // would make the object itself and skip create().
    SkinPictures() = default;
};
