#pragma once
// The SDK layer's log: levelled, tagged lines with the local time, written through
// the engine log. Levels can be switched off one by one with SetLogType.
#include <string>
#include <string_view>

namespace Vorn {

class VornLog {
  public:
    static constexpr std::string_view TAG = "[Vorn]";
    static constexpr std::string_view TAG_INTEGRATION = "[Vorn.Integration]";

    static constexpr int Enable_None = 0;
    static constexpr int Enable_Debug = 1;
    static constexpr int Enable_Info = 2;
    static constexpr int Enable_Warning = 4;
    static constexpr int Enable_Error = 8;

    static void Info(std::string_view text) { Info(TAG, text); }
    static void Debug(std::string_view text) { Debug(TAG, text); }
    static void Warning(std::string_view text) { Warning(TAG, text); }
    static void Error(std::string_view text) { Error(TAG, text); }
    static void Info(std::string_view module, std::string_view text);
    static void Debug(std::string_view module, std::string_view text);
    static void Warning(std::string_view module, std::string_view text);
    static void Error(std::string_view module, std::string_view text);

    // "yyyy-MM-dd HH:mm:ss " of the game's local time, the tag, a blank, the text.
    static std::string Format(std::string_view tag, std::string_view text);
    // True when every bit of bits is allowed.
    static bool IsAllow(int bits);
    // The mask of allowed levels; 15 (all four) at start.
    static int Flag();
    // Sets the mask, switches the log off for Enable_None and on otherwise, then
    // writes which levels are allowed.
    static void SetLogType(int mask);
    static void IntegrationLog(std::string_view text) { Info(TAG_INTEGRATION, text); }
};

}  // namespace Vorn
