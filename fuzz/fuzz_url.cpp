// Any texts as the base, the path and the query values of a request: the
// address is built without fault, and a server reading the query gets back
// every value exactly as it was sent.
#include "components/ServerRequest.h"

#include <QByteArrayList>
#include <QUrlQuery>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Pieces apart at each NUL: the base, the path, then the values.
    const QByteArrayList pieces = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0');
    const QString base = QString::fromUtf8(pieces.value(0));
    const QString path = QString::fromUtf8(pieces.value(1));
    Query query;
    for (qsizetype i = 2; i < pieces.size() && i < 12; ++i)
        query.append({QStringLiteral("k%1").arg(i), QString::fromUtf8(pieces.at(i))});

    const QUrl url = buildServerUrl(base, path, query, size % 2 == 1);
    (void)isSafeServerUrl(url);

    // The same values under a base and path that are sound: each reads back whole.
    const QUrl sound = buildServerUrl(QStringLiteral("https://handicap.example"), QStringLiteral("/p.asp"), query);
    const QUrlQuery read(sound.query(QUrl::FullyEncoded));
    for (const QueryItem &item : query)
        if (read.queryItemValue(item.key, QUrl::FullyDecoded) != item.value)
            std::abort();
    return 0;
}
