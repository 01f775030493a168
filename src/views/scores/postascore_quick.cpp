#include "views/scores/postascore_quick.h"

postascore_quick::postascore_quick(V4 &app, const Setup &setup) : PostingForm(app, setup) {}

void postascore_quick::OnPageInit()
{
    openForm(QStringLiteral("2"));
    // The hint is the field's own text until the member types; a score left
    // untouched goes out as the hint, and the server judges it.
    const QString hint = translate(QStringLiteral("Enter ESC Score"));
    m_GrossScore.setPlaceholder(hint);
    m_GrossScore.setText(hint);
    displayLabels();
}
