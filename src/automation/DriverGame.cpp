// The game's records: the whole GameState (read and set in memory) and the records
// the day and the to-do list offer.

#include <string>

#include "app/App.h"
#include "app/AutomationRecords.h"
#include "automation/DriverCommands.h"
#include "core/StateJson.h"

namespace mv::driver {

namespace {

// day and catalogue: the record of the screen on show, which must be `screen`.
json screenRecord(Session& s, const std::string& op, const char* screen) {
  App& app = s.app;
  if (app.scenes().currentName() != screen) return fail(std::string("the screen is not \"") + screen + "\"");
  auto* records = dynamic_cast<AutomationRecords*>(app.scenes().current());
  std::optional<json> rec = records ? records->automationRecord(op) : std::nullopt;
  if (!rec) return fail("this screen has no " + op + " record yet");
  json r = *rec;
  return ok(std::move(r));
}

}  // namespace

json stateCommand(Session& s, Args&) { return ok({{"state", stateToJson(s.app.gs())}}); }

json setStateCommand(Session& s, Args& a) {
  auto it = a.cmd.find("fields");
  if (it == a.cmd.end()) return fail("missing argument \"fields\"");
  if (!it->is_object()) return fail("argument \"fields\" must be an object");
  GameState copy = s.app.gs();
  std::string err = applyStateJson(copy, *it);
  if (!err.empty()) return fail(err);
  s.app.gs() = std::move(copy);
  return ok();
}

json dayCommand(Session& s, Args&) { return screenRecord(s, "day", "sim"); }

json catalogueCommand(Session& s, Args&) { return screenRecord(s, "catalogue", "todo"); }

}  // namespace mv::driver
