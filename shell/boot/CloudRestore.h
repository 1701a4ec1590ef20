#pragma once
// The restore of a cloud save: the server's record (a JSON array whose first element holds the upload
// fields as texts) is read and checked whole first; only then is every value written, in one atomic
// store commit. A record with any bad field is refused and the local save stays as it was, except
// for "ManagerFocus" flags that are no focus of an owned manager: those are skipped, and said so in the
// log, and the rest is restored.

#include <string>

namespace model {
class DataLoader;
class KeyValueStore;
class PlayerController;
}  // namespace model

namespace shell {

class CloudRestore {
  public:
    enum class Result {
        NoRecord,  // the reply was "null"
        Restored,
        Refused,  // malformed record or the store refused the commit; nothing changed
    };

    // Restores the record over the local save of pc (which must be installed on that store).
    static Result ParseSave(const std::string& text, model::KeyValueStore& store, model::PlayerController& pc,
                            const model::DataLoader& loader, std::string* why = nullptr);
};

}  // namespace shell
