#pragma once

#include <QString>

namespace vrk {

// The program's version as the build gives it: the project version and the two texts of the build.
struct VersionInfo {
    int major = 0;
    int minor = 0;
    int revision = 0;
    QString legalNotice;
    QString companyName;
};

VersionInfo programVersion();

// The game's web site, a setting of the build: the About window's link and the context menu's web link.
QString webSiteUrl();

}  // namespace vrk
