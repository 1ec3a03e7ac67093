// Random console and script lines against the real main scene, from a fixed seed: get, set and
// call over every registered type, field and operation, with wrong argument counts and hostile
// values, between frames, taps, pointer drags and restarts. Wrong lines are expected and only
// counted; the point is that none of them crashes. Built in every preset, run by ctest under the
// sanitizers, where any report stops the run with a failure.
// Usage: console_fuzz [--lines N] [--seed S] [--verbose]   (--verbose prints each line and its result)
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/ScriptRunner.h"
#include "platform/clock/SystemClock.h"
#include "platform/console/Console.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Reflect.h"
#include "platform/scene/Scene.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace wumple;
using namespace wumple::platform;

namespace {

struct TypeEntry {
    int count = 0;  // components of this type in the scene
    std::vector<std::pair<std::string, FieldKind>> fields;
    std::vector<std::pair<std::string, int>> ops;  // name, arity
    std::vector<std::string> paths;                // "Object/Path" of each component
};

// What the lines are made of, read off the scene as first built.
struct Catalog {
    std::map<std::string, TypeEntry> types;
    std::vector<std::string> typeNames;
    std::vector<std::string> typesWithOps;
    std::vector<std::string> tapTargets;  // objects with a component that takes pointer events
    std::vector<std::string> words;       // text seen in the scene: names, states, parameters

    explicit Catalog(const Scene& scene) {
        std::set<std::string> seenWords;
        auto word = [&](const std::string& w) {
            if (!w.empty() && w.find_first_of(" \"") == std::string::npos && seenWords.insert(w).second)
                words.push_back(w);
        };
        std::set<std::string> taps;
        for (Component* c : scene.components()) {
            const std::string type(c->TypeName());
            TypeEntry& t = types[type];
            const std::string path = c->gameObject()->Path();
            word(c->gameObject()->name());
            t.paths.push_back(path);
            if (c->HandlesPointer() && taps.insert(path).second) tapTargets.push_back(path);
            Reflector r;
            c->Reflect(r);
            if (t.count++ == 0) {
                typeNames.push_back(type);
                for (auto& f : r.fields) t.fields.emplace_back(f.name, f.kind);
                for (auto& o : r.ops) t.ops.emplace_back(o.name, o.arity);
                if (!t.ops.empty()) typesWithOps.push_back(type);
            }
            for (auto& f : r.fields) {
                if (f.kind == FieldKind::Text) word(*static_cast<std::string*>(f.value));
                if (f.kind == FieldKind::TextList)
                    for (auto& s : *static_cast<std::vector<std::string>*>(f.value)) word(s);
            }
            // Animator parameters and states: what SetBool, GetBool and Play need to reach further.
            if (type != "Animator" && type != "ClipPlayer") continue;
            for (const char* getter : {"parameters", "currentState", "playing"}) {
                const OpInfo* op = r.FindOp(getter);
                if (!op || op->arity != 0) continue;
                std::string error;
                std::istringstream in(op->call({}, error));
                for (std::string tok; in >> tok;) word(tok.substr(0, tok.find('=')));
            }
        }
    }
};

// Values that have broken components before, or might: bounds of int, floats out of range, text
// that is no number, wrong list lengths.
const char* const kHostile[] = {
    "-1", "0", "1", "2", "3", "7", "100", "-2147483648", "2147483647", "2147483648", "-2147483649",
    "99999999999", "1e38", "-1e38", "3.5e38", "1e-45", "nan", "NaN", "-nan", "inf", "-inf", "1e999",
    "", "true", "false", "x", "0.5", "-0.5", "0x10", "1,2", "1,2,3", "1,2,3,4", "nan,0,0",
    "1e38,1e38,1e38", "-1,-1,-1", ",", ",,,", "-0", "+1", "1 2",
};

class LineMaker {
public:
    LineMaker(const Catalog& catalog, uint64_t seed) : c_(catalog), rng_(seed) {}

    std::string Next();

private:
    unsigned Below(unsigned n) { return n ? static_cast<unsigned>(rng_() % n) : 0; }
    template <class V>
    const auto& PickFrom(const V& v) { return v[Below(static_cast<unsigned>(std::size(v)))]; }
    std::string Pick(std::initializer_list<const char*> v) { return *(v.begin() + Below(static_cast<unsigned>(v.size()))); }
    static std::string Quote(const std::string& s) {
        return s.empty() || s.find_first_of(" \t#") != std::string::npos ? "\"" + s + "\"" : s;
    }

    // `Type`, `Type#k` (now and then one past the last) or `Object/Path:Type`, and its entry.
    std::string Component(const std::vector<std::string>& from, const TypeEntry*& entry) {
        const std::string& type = PickFrom(from);
        entry = &c_.types.at(type);
        const unsigned form = Below(10);
        if (form < 5) return type;
        if (form < 8) {
            const unsigned k = Below(10) == 0 ? static_cast<unsigned>(entry->count) : Below(static_cast<unsigned>(entry->count));
            return type + "#" + std::to_string(k);
        }
        return Quote(PickFrom(entry->paths) + ":" + type);
    }
    std::string Member(FieldKind* kind = nullptr) {
        const TypeEntry* t = nullptr;
        std::string target = Component(Below(10) < 7 ? focus_ : c_.typeNames, t);
        if (t->fields.empty() || Below(40) == 0) return target + ".noSuchField";
        // References cannot be set from text: mostly pick a value field.
        auto field = PickFrom(t->fields);
        for (int tries = 0; tries < 4 && IsReference(field.second); ++tries) field = PickFrom(t->fields);
        if (kind) *kind = field.second;
        return target + "." + field.first;
    }
    static bool IsReference(FieldKind k) {
        return k == FieldKind::ObjectRef || k == FieldKind::ComponentRef || k == FieldKind::ObjectRefList ||
               k == FieldKind::ComponentRefList;
    }
    std::string Target() {
        const TypeEntry* t = nullptr;
        std::string target = Component(Below(10) < 7 ? focusWithOps_ : c_.typesWithOps, t);
        if (Below(40) == 0) return target + ".NoSuchOp";
        const auto& [name, arity] = PickFrom(t->ops);
        // Mostly the right count, often not: none, fewer, more.
        const unsigned n = Below(10) < 6 ? static_cast<unsigned>(arity) : Below(static_cast<unsigned>(arity) + 3);
        std::string line = target + "." + name;
        for (unsigned i = 0; i < n; ++i) line += " " + Quote(Arg());
        return line;
    }
    std::string Set() {
        FieldKind kind = FieldKind::Text;
        std::string line = "set " + Member(&kind) + " ";
        std::string v = Below(10) < 3 ? std::string(PickFrom(kHostile)) : Plausible(kind);
        return line + (v.empty() ? "\"\"" : Quote(v));
    }
    std::string Arg() {
        const unsigned r = Below(4);
        if (r < 2 && !c_.words.empty()) return PickFrom(c_.words);
        if (r == 2) return PickFrom(kHostile);
        return std::to_string(static_cast<int>(Below(12)) - 2);
    }
    std::string Float() {
        if (Below(8) == 0) return PickFrom(kHostile);
        return detail::FormatFloat(static_cast<float>(static_cast<int>(Below(20001)) - 10000) / 10.0f);
    }
    std::string Floats(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += (i ? "," : "") + Float();
        return s;
    }
    std::string Plausible(FieldKind kind) {
        switch (kind) {
            case FieldKind::Bool: return Pick({"0", "1", "true", "false"});
            case FieldKind::Int: return std::to_string(static_cast<int>(Below(40)) - 5);
            case FieldKind::Float: return Float();
            case FieldKind::Vec2: return Floats(2);
            case FieldKind::Vec3:
            case FieldKind::Quat: return Floats(3);
            case FieldKind::Color: return Floats(4);
            case FieldKind::IntList:
            case FieldKind::FloatList:
            case FieldKind::BoolList: {
                std::string s;
                const unsigned n = Below(6);
                for (unsigned i = 0; i < n; ++i)
                    s += (i ? "," : "") + (kind == FieldKind::FloatList ? Float()
                                           : kind == FieldKind::BoolList ? Pick({"0", "1"})
                                                                         : std::to_string(static_cast<int>(Below(12)) - 2));
                return s;
            }
            case FieldKind::Text:
            case FieldKind::TextList: return c_.words.empty() ? "x" : PickFrom(c_.words);
            default: return "null";  // references cannot be set from text
        }
    }
    std::string Coord() { return std::to_string(static_cast<int>(Below(1500)) - 100); }
    std::string Point() { return Below(3) == 0 || c_.tapTargets.empty() ? Coord() + "," + Coord() : Quote(PickFrom(c_.tapTargets)); }
    std::string TapTarget() { return Below(5) == 0 || c_.tapTargets.empty() ? Coord() + "," + Coord() : Quote(PickFrom(c_.tapTargets)); }

    const Catalog& c_;
    std::mt19937_64 rng_;
    int lines_ = 0;
    std::vector<std::string> focus_, focusWithOps_;
};

std::string LineMaker::Next() {
    // Swarm style: a few types at a time get most of the lines, so a field set and an
    // operation that reads it meet on the same component often enough.
    if (lines_++ % 100 == 0) {
        focus_.clear();
        focusWithOps_.clear();
        for (int k = 0; k < 4; ++k) {
            focus_.push_back(PickFrom(c_.typeNames));
            focusWithOps_.push_back(PickFrom(c_.typesWithOps));
        }
    }
    const unsigned roll = Below(1000);
    if (roll < 300) return "call " + Target();
    if (roll < 550) return Set();
    if (roll < 680) return "get " + Member();
    if (roll < 800) return "frames " + std::to_string(1 + Below(8));
    if (roll < 830) return "wait " + Pick({"0", "0.1", "0.5", "1", "2.5"});
    if (roll < 900) return "tap " + TapTarget();
    if (roll < 930) return "drag " + Point() + " " + Point() + " " + std::to_string(1 + Below(6));
    if (roll < 955) return "pointer " + Pick({"down", "move", "up"}) + " " + Coord() + " " + Coord();
    if (roll < 965) return "key " + Pick({"Z", "Escape", "A", "space"});
    if (roll < 985) return Pick({"pause", "resume", "blur", "focus", "scene", "sounds", "analytics", "notifications"});
    if (roll < 997) return "clock " + Pick({"+1", "+60", "+3600", "-1", "-60"});
    return Pick({"restart", "restart 60", "restart 3600"});
}

// The last lines run, printed when AddressSanitizer stops the program (UndefinedBehaviorSanitizer
// exits without a callback; its report names the place, and --verbose replays the lines).
std::vector<std::string> gRecent;
std::size_t gRecentNext = 0;
int gLine = 0;
uint64_t gSeed = 0;

void PrintRecent() {
    std::fprintf(stderr, "console_fuzz: stopped at line %d (replay: console_fuzz --seed %llu --lines %d --verbose)\n",
                 gLine, static_cast<unsigned long long>(gSeed), gLine);
    for (std::size_t i = 0; i < gRecent.size(); ++i) {
        const std::string& l = gRecent[(gRecentNext + i) % gRecent.size()];
        if (!l.empty()) std::fprintf(stderr, "  %s\n", l.c_str());
    }
}

// Runs the lines on a game saving in dir; 0 when the game is still running after the last.
int Fuzz(const std::string& dir, uint64_t seed, int lines, bool verbose) {
    app::AppOptions options;
    options.headless = true;
    options.dev = true;  // developer keys act too
    options.saveDir = dir + "/save";
    options.seed = seed;
    options.seedGiven = true;
    // The same start date whenever it runs, so the day and night of a seed do not change.
    options.clockOffset = SecondsBetween(SystemClock().Now(), DateTime{2024, 5, 1, 10, 0, 0});

    const auto started = std::chrono::steady_clock::now();
    app::App game(options, /*simulatedClock=*/true);
    if (!verbose) game.log().SetSink([](Log::Level, const std::string&) {});
    std::string error;
    if (!game.Start(error)) {
        std::fprintf(stderr, "console_fuzz: the game did not start: %s\n", error.c_str());
        return 1;
    }
    Catalog catalog(*game.engine().scene());
    if (catalog.typesWithOps.empty()) {
        std::fprintf(stderr, "console_fuzz: the scene registers no operations\n");
        return 1;
    }
    LineMaker maker(catalog, seed);
    std::ostream discard(nullptr);
    app::ScriptRunner runner(game, verbose ? std::cout : discard);
    int refused = 0, restarts = 0;
    for (gLine = 1; gLine <= lines; ++gLine) {
        const std::string line = maker.Next();
        gRecent[gRecentNext] = std::to_string(gLine) + ": " + line;
        gRecentNext = (gRecentNext + 1) % gRecent.size();
        if (verbose) std::cout << gLine << ": " << line << "\n";
        if (line.rfind("restart", 0) == 0) ++restarts;
        if (runner.RunLine(line, gLine) == app::ScriptRunner::Status::Error) {
            ++refused;
            if (verbose) std::cout << "  " << runner.error() << "\n";
        }
        if (!game.running()) {
            std::fprintf(stderr, "console_fuzz: the game stopped: %s\n", runner.error().c_str());
            PrintRecent();
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("console_fuzz: seed %llu, %d lines (%d refused, %d restarts) in %.1f s\n",
                static_cast<unsigned long long>(seed), lines, refused, restarts, seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int lines = 2000;
    uint64_t seed = 20240501;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--lines" && i + 1 < argc) {
            lines = std::atoi(argv[++i]);
        } else if (a == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--verbose") {
            verbose = true;
        } else {
            std::fprintf(stderr, "usage: console_fuzz [--lines N] [--seed S] [--verbose]\n");
            return 2;
        }
    }
    gSeed = seed;
    gRecent.assign(40, {});
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(PrintRecent);
#endif
    char dir[] = "/tmp/console_fuzz.XXXXXX";
    if (!mkdtemp(dir)) {
        std::perror("console_fuzz: mkdtemp");
        return 1;
    }
    const int rc = Fuzz(dir, seed, lines, verbose);
    std::filesystem::remove_all(dir);
    return rc;
}
