/*
 * Layers the console's settings: defaults from the Settings struct, then one settings file, then
 * command-line options, each value validated by ApplySetting against the kind its table entry
 * declares. The kEntries table is the one list of names; it drives the file keys read, the options
 * accepted and SettingNames. Arguments are parsed first so a --settings path is known before any
 * file is read, yet options are applied after the file so they override it. A version page nobody
 * set is derived from the final web site.
 */
#include "core/settings.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "core/ini_file.h"
#include "core/text_ops.h"
#include "core/url_parts.h"

namespace core {
namespace {

// Each kind selects one validation branch in ApplySetting; the three address kinds share a branch
// and differ only in the base-address check and the added final slash.
enum class Kind {
    ServiceBase,  // http(s) address whose path is "/" (added when missing); no query or fragment
    BaseAddress,  // http(s) address ending in "/" (added when missing)
    Address,      // http(s) address
    Text,         // any text
    Byte,         // 0..255, decimal or 0x hex
    StoredKey,    // 9 upper-case hex digits
    RequestKey,   // 10 printable ASCII characters
};

struct SettingEntry {
    const char* name;
    Kind kind;
    std::string Settings::*member;  // null for the scramble byte
};

// SettingNames reports names in this order and ApplyFile reads them in it; the Byte entry alone
// has no member, so ApplySetting writes scrambleByte directly for it.
const SettingEntry kEntries[] = {
    {"developer-url", Kind::ServiceBase, &Settings::developerBaseUrl},
    {"agent-url", Kind::ServiceBase, &Settings::agentBaseUrl},
    {"version", Kind::Text, &Settings::versionText},
    {"scramble-byte", Kind::Byte, nullptr},
    {"stored-text-key", Kind::StoredKey, &Settings::storedTextKey},
    {"request-body-key", Kind::RequestKey, &Settings::requestBodyKey},
    {"interface-call-base", Kind::BaseAddress, &Settings::interfaceCallBase},
    {"web-site", Kind::BaseAddress, &Settings::webSite},
    {"version-page", Kind::Address, &Settings::versionPage},
    {"support-group", Kind::Address, &Settings::supportGroup},
    {"about-prefix", Kind::Text, &Settings::aboutPrefix},
    {"foot-text", Kind::Text, &Settings::footText},
};

const SettingEntry* FindEntry(const std::string& name) {
    for (const SettingEntry& entry : kEntries) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

// "http://" or "https://" in any case; 0 when the value starts with neither.
std::size_t SchemeLength(const std::string& value) {
    const std::string start = LowerAscii(value.substr(0, 8));
    if (start.rfind("http://", 0) == 0) return 7;
    if (start.rfind("https://", 0) == 0) return 8;
    return 0;
}

// A service's base address: the scheme, a host with an optional port from 1 to 65535, then
// nothing or "/". Every request address is the base address followed by a page name, so a
// further path, a query or a fragment would make every one of them wrong.
bool IsServiceBase(const std::string& value) {
    const std::size_t hostBegin = SchemeLength(value);
    const std::size_t hostEnd = std::min(value.find_first_of("/?#", hostBegin), value.size());
    const std::string rest = value.substr(hostEnd);
    if (rest != "" && rest != "/") return false;
    const std::string host = value.substr(hostBegin, hostEnd - hostBegin);
    const std::size_t colon = host.rfind(':');
    if (colon == 0 || host.empty()) return false;
    if (colon == std::string::npos) return true;
    const std::string port = host.substr(colon + 1);
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const std::int64_t number = AsInteger(port);
    return number >= 1 && number <= 65535;
}

// The address with its scheme in lower case.
std::string WithLowerScheme(const std::string& value) {
    const std::size_t length = SchemeLength(value);
    return LowerAscii(value.substr(0, length)) + value.substr(length);
}

std::optional<std::uint8_t> ReadByte(const std::string& value) {
    // A 0x prefix needs at least one digit after it, so "0x" alone is read as decimal and refused
    // at 'x'. Example: "0x5A" gives 5*16+10 = 90; "300" gives 300 and is refused.
    const bool hex = value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X');
    const std::string digits = hex ? value.substr(2) : value;
    // Six digits at most keep the unsigned accumulator far from overflow before the final range
    // test; leading zeros count toward the six.
    if (digits.empty() || digits.size() > 6) return std::nullopt;
    unsigned number = 0;
    for (char c : digits) {
        unsigned digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (hex && c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (hex && c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
        number = number * (hex ? 16u : 10u) + digit;
    }
    if (number > 255) return std::nullopt;
    return static_cast<std::uint8_t>(number);
}

bool IsStoredKey(const std::string& value) {
    if (value.size() != 9) return false;
    for (char c : value) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

bool IsRequestKey(const std::string& value) {
    // Exactly ten characters from space (0x20) to '~' (0x7E). Bytes of a multi-byte UTF-8
    // character fall outside this range whether char is signed or not, so they are refused.
    if (value.size() != 10) return false;
    for (char c : value) {
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

// Marker for "key not in the file": a value can never hold a line break.
const std::string kAbsent = "\n";

void ApplyFile(Settings& settings, const std::filesystem::path& file, bool& versionPageGiven,
               std::vector<std::string>& errors) {
    for (const SettingEntry& entry : kEntries) {
        // Each table name is looked up in the settings section; a missing key returns kAbsent and
        // is skipped, so the earlier value stays.
        const std::string value = IniGet(file, kSettingsSection, entry.name, kAbsent, IniEncoding::Utf8);
        if (value == kAbsent) continue;
        std::string error;
        // File values go through the same ApplySetting as options, so both sources obey the same
        // rules; a failure is recorded with the file path prefixed and does not stop the remaining
        // keys.
        if (ApplySetting(settings, entry.name, value, &error)) {
            if (entry.member == &Settings::versionPage) versionPageGiven = true;
        } else {
            errors.push_back(file.string() + ": " + error);
        }
    }
}

}  // namespace

std::vector<std::string> SettingNames() {
    std::vector<std::string> names;
    for (const SettingEntry& entry : kEntries) names.emplace_back(entry.name);
    return names;
}

// The scheme follows UrlIsSecure of the site and only the host from UrlHost is kept, so any path
// of the web site is dropped before kVersionPagePath is appended.
std::string VersionPageOf(const std::string& webSite) {
    const std::string scheme = UrlIsSecure(webSite) ? "https://" : "http://";
    return scheme + UrlHost(webSite, true) + "/" + kVersionPagePath;
}

bool ApplySetting(Settings& settings, const std::string& name, const std::string& value, std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    const SettingEntry* entry = FindEntry(name);
    if (!entry) return fail("unknown setting \"" + name + "\"");
    switch (entry->kind) {
        case Kind::ServiceBase:
        case Kind::BaseAddress:
        case Kind::Address: {
            if (!IsWebAddress(value))
                return fail(name + ": not an http:// or https:// address: \"" + value + "\"");
            if (entry->kind == Kind::ServiceBase && !IsServiceBase(value))
                return fail(name +
                            ": a service's base address is http:// or https://, a host and an optional "
                            "port, with the path \"/\" and no query or fragment: \"" +
                            value + "\"");
            std::string address = WithLowerScheme(value);
            // Both base-address kinds get a trailing slash so a page name can be appended
            // directly; plain addresses are stored as given, apart from the scheme.
            if (entry->kind != Kind::Address && address.back() != '/') address += '/';
            settings.*(entry->member) = address;
            return true;
        }
        case Kind::Byte: {
            const auto byte = ReadByte(value);
            if (!byte) return fail(name + ": not a number from 0 to 255: \"" + value + "\"");
            settings.scrambleByte = *byte;
            return true;
        }
        case Kind::StoredKey:
            // The key text itself is never echoed back in a message.
            if (!IsStoredKey(value)) return fail(name + ": must be 9 upper-case hexadecimal digits");
            settings.*(entry->member) = value;
            return true;
        case Kind::RequestKey:
            if (!IsRequestKey(value)) return fail(name + ": must be 10 printable ASCII characters");
            settings.*(entry->member) = value;
            return true;
        case Kind::Text:
            settings.*(entry->member) = value;
            return true;
    }
    return fail("unknown setting \"" + name + "\"");
}

SettingsLoad LoadSettings(const std::filesystem::path& programDir, const std::vector<std::string>& args) {
    SettingsLoad load;
    try {
        // Options as (name, value) pairs, in order; "--settings" picked out.
        std::vector<std::pair<std::string, std::string>> options;
        std::optional<std::string> settingsFile;
        // An option is "--name=value" or "--name value"; the second form consumes the next
        // argument even when it begins with "--". A lone "--" or any argument not starting with
        // "--" is reported and skipped.
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (arg.rfind("--", 0) != 0 || arg.size() == 2) {
                load.errors.push_back("unexpected argument \"" + arg + "\"");
                continue;
            }
            std::string name = arg.substr(2);
            std::string value;
            const std::size_t equals = name.find('=');
            if (equals != std::string::npos) {
                value = name.substr(equals + 1);
                name.erase(equals);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                load.errors.push_back("option --" + name + " needs a value");
                continue;
            }
            // The settings path is only remembered here, and a repeated --settings keeps the last
            // one. Known options are queued rather than applied, so they land after the file.
            if (name == "settings") {
                settingsFile = value;
            } else if (!FindEntry(name)) {
                load.errors.push_back("unknown option --" + name);
            } else {
                options.emplace_back(name, value);
            }
        }

        bool versionPageGiven = false;
        std::error_code ignored;
        // An explicitly named file must exist and is reported otherwise; the file beside the
        // program is optional and skipped when absent. Only one of the two is ever read.
        if (settingsFile) {
            if (std::filesystem::is_regular_file(*settingsFile, ignored)) {
                ApplyFile(load.settings, *settingsFile, versionPageGiven, load.errors);
            } else {
                load.errors.push_back("settings file not found: " + *settingsFile);
            }
        } else {
            const std::filesystem::path beside = programDir / kSettingsFileName;
            if (std::filesystem::is_regular_file(beside, ignored)) {
                ApplyFile(load.settings, beside, versionPageGiven, load.errors);
            }
        }

        for (const auto& [name, value] : options) {
            std::string error;
            if (!ApplySetting(load.settings, name, value, &error)) {
                load.errors.push_back(error);
            } else if (name == "version-page") {
                versionPageGiven = true;
            }
        }
        // Derived last, from the web site as finally set, whether that came from the defaults, the
        // file or the options.
        if (!versionPageGiven) load.settings.versionPage = VersionPageOf(load.settings.webSite);
    } catch (...) {
        load.errors.push_back("the settings could not be read");
    }
    return load;
}

std::filesystem::path ProgramDirectory() {
    std::error_code error;
    // On Linux, /proc/self/exe links to the running program's file; when it cannot be read, the
    // working directory is returned instead.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) return std::filesystem::current_path(error);
    return program.parent_path();
}

}  // namespace core
