import QtQuick

// What a screen often keeps hidden (the busy indicator, a card, a chooser):
// built the first time it is shown and kept from then on, so a screen that
// never shows it never pays for building it. It is either a component or a
// file of its own (part) made with the properties it is handed.
Loader {
    id: holder

    required property bool shown
    property url part
    property var partProperties: ({})

    visible: shown
    active: false

    function build() {
        if (holder.active)
            return
        holder.active = true
        if (holder.part != "")
            holder.setSource(holder.part, holder.partProperties)
    }

    onShownChanged: if (shown) holder.build()
    Component.onCompleted: if (shown) holder.build()
}
