/*
 * Filters tagged lines by a bit mask and passes those allowed to the engine log. The level calls
 * meet in Write, which checks the mask before Format builds the text, so a switched-off level
 * costs no clock read and no string. Reads and changes of the mask go through one reference, taken
 * from the running application, or from a fallback when none runs.
 */
#include "runtime/VornLog.h"

#include "engine/Application.h"
#include "engine/Log.h"

namespace Vorn {

namespace {
// The mask belongs to the running Application, like every other process-wide value.
struct VornLogState {
    int flag = VornLog::Enable_Debug | VornLog::Enable_Info | VornLog::Enable_Warning | VornLog::Enable_Error;
};

int& FlagRef() {
    // Thread-local, so without an application a mask set on one thread is not seen by another.
    static thread_local VornLogState fallback;
    engine::Application* app = engine::Application::CurrentOrNull();
    return app ? app->Storage<VornLogState>().flag : fallback.flag;
}

void Write(int bit, engine::LogLevel level, std::string_view module, std::string_view text) {
    if (!VornLog::IsAllow(bit)) return;
    engine::LogWrite(level, VornLog::Format(module, text));
}
}  // namespace

// Debug and info lines are plain messages of the platform log.
void VornLog::Debug(std::string_view module, std::string_view text) {
    Write(Enable_Debug, engine::LogLevel::Info, module, text);
}
void VornLog::Info(std::string_view module, std::string_view text) {
    Write(Enable_Info, engine::LogLevel::Info, module, text);
}
void VornLog::Warning(std::string_view module, std::string_view text) {
    Write(Enable_Warning, engine::LogLevel::Warning, module, text);
}
void VornLog::Error(std::string_view module, std::string_view text) {
    Write(Enable_Error, engine::LogLevel::Error, module, text);
}

std::string VornLog::Format(std::string_view tag, std::string_view text) {
    engine::Application* app = engine::Application::CurrentOrNull();
    engine::DateTime now = app ? app->clock().Now() : engine::Clock().Now();
    std::string out = now.ToString();
    out += ' ';
    out += tag;
    out += ' ';
    out += text;
    return out;
}

bool VornLog::IsAllow(int bits) {
    // With mask 12, bits 6 gives 12 & 6 = 4, which is not 6, so false; bits 0 always gives true.
    return (FlagRef() & bits) == bits;
}

int VornLog::Flag() {
    return FlagRef();
}

void VornLog::SetLogType(int mask) {
    FlagRef() = mask;
    if (engine::Application* app = engine::Application::CurrentOrNull())
        app->log().SetEnabled(mask != Enable_None);
    // Goes straight to the engine log, past the mask, so with mask 8 the three levels turned off
    // are still listed.
    auto line = [](std::string_view name, int bit) {
        engine::LogWrite(engine::LogLevel::Info,
                         std::string("IsAllow ") + std::string(name) + (IsAllow(bit) ? "True" : "False"));
    };
    line("Enable_Debug", Enable_Debug);
    line("Enable_Info", Enable_Info);
    line("Enable_Warning", Enable_Warning);
    line("Enable_Error", Enable_Error);
}

}  // namespace Vorn
