#pragma once
// The settings of content bundles and of the language texts, read from the built-in asset "ConfigGame" (JSON) on
// first use; a field the asset leaves out, or a missing asset, keeps the default below. Server addresses live here
// and in BundleSystem::ServerUrl, never in code.
//
//     {"Url": "http://127.0.0.1:8080/bundles", "UseBuildUrl": false}
#include "framework/core/Lifetime.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

namespace Quillon {

class ConfigGame : public Single<ConfigGame> {
public:
    // The remote folder that bundles and the CRC list are fetched from; the bundle check moves it to the folder that
    // the content server names.
    std::string Url;
    std::string BundleManifestName = "Bundles";
    std::string Bundle_Ext = ".qlb";
    // When false the bundle check never asks the content server for its version, and Url stays as set.
    bool UseBuildUrl = true;
    // Not read: a failed bundle is fetched again only when asked again, and every queued bundle starts at once.
    uint32_t Download_Retry = 1;
    uint32_t Number_Download_Jobs = 3;
    // The built-in folder of the language tables and texts.
    std::string LanguageResPath = "Languages";
    // One table per language; when false, one text file with a column per language.
    bool UsePO = true;

private:
    friend class Single<ConfigGame>;
    ConfigGame();
};
BOOST_DESCRIBE_STRUCT(ConfigGame, (),
                      (Url, BundleManifestName, Bundle_Ext, UseBuildUrl, Download_Retry, Number_Download_Jobs,
                       LanguageResPath, UsePO))

} // namespace Quillon
