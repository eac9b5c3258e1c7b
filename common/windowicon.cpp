#include "common/windowicon.h"

const QIcon &sharedWindowIcon()
{
    static const QIcon icon(QStringLiteral(":/test/icon.png"));
    return icon;
}
