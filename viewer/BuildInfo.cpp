/*
 * Turns the build's macros into values; its texts must be string literals, as QStringLiteral
 * demands.
 */
#include "viewer/BuildInfo.h"

namespace vrk {

VersionInfo programVersion() {
    return {VRK_VERSION_MAJOR, VRK_VERSION_MINOR, VRK_VERSION_REVISION, QStringLiteral(VRK_LEGAL_NOTICE),
            QStringLiteral(VRK_COMPANY_NAME)};
}

QString webSiteUrl() {
    return QStringLiteral(VRK_WEB_SITE_URL);
}

}  // namespace vrk
