/*
 * Keeps one reminder in memory and mirrors it to a JSON file. The constructor reads the file back
 * once; from then on memory leads, and scheduling or cancelling changes the pending value first
 * and then has Store bring the file into line. Store goes by that value alone: a reminder is
 * written, none removes the file. The outcome of each store is remembered, so repeated failures
 * are logged once.
 */
#include "services/LocalNotifications.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Application.h"
#include "engine/Log.h"

namespace ninefold::services {

namespace {
struct LocalNotificationsSlot {
    std::unique_ptr<LocalNotifications> service;
};
}  // namespace

LocalNotifications& LocalNotifications::Of(engine::Application& app) {
    LocalNotificationsSlot& slot = app.Storage<LocalNotificationsSlot>();
    if (!slot.service) slot.service = std::make_unique<LocalNotifications>(app.dataDir(), app.log());
    return *slot.service;
}

LocalNotifications::LocalNotifications(std::filesystem::path dataDir, engine::Log& log)
    : path_(dataDir.empty() ? std::filesystem::path{} : dataDir / kFileName), log_(log) {
    std::error_code ec;
    // With the error code form, a failed lookup means a quiet start with nothing pending, not an
    // exception.
    if (path_.empty() || !std::filesystem::is_regular_file(path_, ec)) return;
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    std::optional<engine::DateTime> due;
    // is_object comes first because value() throws on other types, the result of a failed parse
    // included; a missing key yields null, which is no string.
    if (doc.is_object() && doc.value("title", nlohmann::json()).is_string() &&
        doc.value("body", nlohmann::json()).is_string() && doc.value("due", nlohmann::json()).is_string())
        due = engine::DateTime::Parse(doc["due"].get<std::string>());
    if (!due) {
        log_.Warning(std::string(kFileName) + " holds no reminder that can be read; it is left out");
        return;
    }
    pending_ = LocalNotification{doc["title"].get<std::string>(), doc["body"].get<std::string>(), *due};
}

void LocalNotifications::Schedule(LocalNotification notification) {
    pending_ = std::move(notification);
    Store();
}

void LocalNotifications::CancelAll() {
    pending_.reset();
    Store();
}

void LocalNotifications::Store() {
    if (path_.empty()) return;
    std::error_code ec;
    bool ok = true;
    if (!pending_) {
        // Removing a file that is not there sets no error, so cancelling twice succeeds.
        std::filesystem::remove(path_, ec);
        ok = !ec;
    } else {
        nlohmann::ordered_json doc;
        doc["title"] = pending_->title;
        doc["body"] = pending_->body;
        doc["due"] = pending_->due.ToString();
        std::filesystem::path side = path_;
        side += ".new";
        {
            std::ofstream out(side, std::ios::binary | std::ios::trunc);
            out << doc.dump(2) << '\n';
            out.flush();
            ok = static_cast<bool>(out);
        }
        // The block above has closed the stream, so the text is handed over before the file takes
        // its final name.
        if (ok) std::filesystem::rename(side, path_, ec);
        if (!ok || ec) {
            ok = false;
            std::filesystem::remove(side, ec);
        }
    }
    if (!ok && !failing_) log_.Error("Cannot write " + path_.string() + "; the reminder is kept in memory");
    failing_ = !ok;
}

}  // namespace ninefold::services
