#pragma once
// The player's switches: sound effects, music and video.
#include <optional>
#include <string>

#include "runtime/RecordJson.h"

namespace ninefold {

struct DataGameSettingInfo {
    // A text without a switch reads as these, which are also a new player's.
    bool soundOn = true;
    bool musicOn = false;
    bool videoOn = true;

    static DataGameSettingInfo Default() { return {}; }

    // The stored members, in their stored order: ToJson writes them, FromJson reads them.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("soundOn", r.soundOn);
        v("musicOn", r.musicOn);
        v("videoOn", r.videoOn);
    }

    Json ToJson() const;
    static std::optional<DataGameSettingInfo> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
