/*
 * Carries out parsed script commands against a live world and stops at the first failure, reported
 * with its file and line. Input commands queue events, waiting commands step frames through the
 * host, and commands with a member path resolve it anew when they run. Literals and reflected
 * values meet as JSON, except that enumerations and floats are compared in their own type. A
 * failed check returns 1 directly, while an operation that cannot run throws Failure or PathError,
 * which Run turns into the same status.
 */
#include <cmath>
#include <ostream>

#include "engine/core/world.hpp"
#include "engine/reflect/load_context.hpp"
#include "engine/reflect/registry.hpp"
#include "engine/script/path.hpp"
#include "engine/script/script.hpp"

namespace engine::script {
namespace {

using Json = nlohmann::json;
// wait and until turn seconds into a number of frames with this, so they last as long as asked if
// host.frame() advances the world by the same step.
constexpr double kFrameSeconds = 1.0 / 60.0;

// A failed check or an operation that could not run: ends the script with status 1.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Looks at the first character alone, which is enough to tell a bare word from a number or a
// quoted string.
bool IsIdentifier(const std::string& s) {
    return !s.empty() && (std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_');
}

// A literal as JSON: numbers, true, false, null, "strings"; a bare word stays a string so
// that enumeration names compare by name.
Json Literal(const std::string& text) {
    // true, false and null look like bare words but must reach the JSON parser, or they would
    // become strings and never equal a boolean or null. Quoted text goes there too, which removes
    // the quotes and decodes the escapes.
    if (IsIdentifier(text) && text != "true" && text != "false" && text != "null") return text;
    try {
        return Json::parse(text);
    } catch (const Json::parse_error&) {
        throw Failure("cannot read the literal " + text);
    }
}

// The integer of an enumeration value, named or numbered.
bool EnumLiteral(const reflect::Type& type, const std::string& text, int& value) {
    // Names are tried first. A number must be a JSON integer, so 2 is taken and 2.0 is not; it is
    // not checked against the named values.
    if (reflect::LookupEnumValue(type, text, value)) return true;
    Json j = Literal(text);
    if (!j.is_number_integer()) return false;
    value = j.get<int>();
    return true;
}

// The operator must be one that Parse accepts, because the last return of each chain stands for >=
// without testing it. Only ~= uses eps.
bool Compare(const Place& place, const std::string& op, const std::string& literal, double eps) {
    Json value = ToJson(place);
    // Enumerations compare by value, whichever way the literal names it.
    if (place.kind == Place::Kind::Value && place.type->kind() == reflect::Kind::Enum) {
        int want = 0;
        if (!EnumLiteral(*place.type, literal, want))
            throw Failure("'" + literal + "' is not a value of " + place.type->name());
        // Reads the storage as an int, so this relies on reflected enumerations being stored as
        // one.
        int have = *static_cast<const int*>(place.address);
        if (op == "==") return have == want;
        if (op == "!=") return have != want;
        throw Failure("enumerations compare only with == and !=");
    }
    // A value that is not a number makes the check fail rather than throw. The bound is included,
    // and with an epsilon of 1e-4 the value 0.50005 matches 0.5. Parse has already made sure that
    // the literal is a number.
    if (op == "~=")
        return value.is_number() && std::fabs(value.get<double>() - std::stod(literal)) <= eps;
    Json want = Literal(literal);
    if (place.kind == Place::Kind::Value && place.type->kind() == reflect::Kind::Float &&
        want.is_number()) {
        // Floats compare exactly, as the float they are: 0.1 means 0.1f.
        float have = *static_cast<const float*>(place.address);
        // Narrowing the literal is what lets equality work: 0.1f widened to double is about
        // 0.1000000015, which differs from the double 0.1 read from the script.
        float w = want.get<float>();
        if (op == "==") return have == w;
        if (op == "!=") return have != w;
        if (op == "<") return have < w;
        if (op == "<=") return have <= w;
        if (op == ">") return have > w;
        return have >= w;
    }
    // JSON equality respects the type: the string "5" differs from the number 5, while 5 and 5.0
    // are equal.
    if (op == "==") return value == want;
    if (op == "!=") return value != want;
    // Strings, booleans, null and lists have no order here, so the check simply does not hold.
    if (!value.is_number() || !want.is_number()) return false;
    double a = value.get<double>(), b = want.get<double>();
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
}

std::string Expression(const Command& c) {
    std::string e = c.path + " " + c.op + " " + c.literal;
    return e;
}

// Reads a script literal into a typed place (set).
void Write(World& world, Place& place, const std::string& literal) {
    // Tested before the general kind check below, whose message would not point to call.
    if (place.kind == Place::Kind::Computed && place.pseudo == "enabled") {
        throw Failure("use the component's path: enabled is set through 'call'");
    }
    if (place.kind == Place::Kind::Null)
        throw Failure("nothing to set: an object on the way is missing");
    if (place.kind != Place::Kind::Value) throw Failure("only a field can be set");
    reflect::LoadContext context;
    context.deferReference = [&](const reflect::Type& type, void* value, const std::string& path) {
        // The reference is resolved at once, by searching the world's present objects; the first
        // one with a matching path is taken.
        GameObject* target = nullptr;
        for (GameObject* o : world.objects())
            if (reflect::ObjectPath(o) == path) {
                target = o;
                break;
            }
        if (!target || !reflect::SetReferenceFromObject(type, value, target))
            throw Failure("no object '" + path + "' to refer to");
    };
    context.loadTemplate = [](const std::string& name) -> GameObject* {
        throw Failure("templates cannot be set from a script ('" + name + "')");
    };
    try {
        place.type->Set(place.address, Literal(literal), context);
    } catch (const reflect::ValueError& e) {
        // Run catches only Failure and PathError, so a ValueError left as it is would escape
        // without the script's line number.
        throw Failure(e.what());
    }
}

// Converts strictly by the parameter's type: an Int refuses 2.0, a Float takes 2 as well as 2.5,
// and a String takes a bare word but needs quotes around "5". A mismatch breaks out of the switch
// to the throw at the end, as does a kind with no case of its own.
reflect::Value Argument(const reflect::Type& type, const std::string& text) {
    Json j = Literal(text);
    switch (type.kind()) {
        case reflect::Kind::Bool:
            if (j.is_boolean()) return j.get<bool>();
            break;
        case reflect::Kind::Int:
            if (j.is_number_integer()) return j.get<int>();
            break;
        case reflect::Kind::Float:
            if (j.is_number()) return j.get<float>();
            break;
        case reflect::Kind::String:
            if (j.is_string()) return j.get<std::string>();
            break;
        case reflect::Kind::Enum: {
            int v = 0;
            if (EnumLiteral(type, text, v)) return v;
            break;
        }
        default:
            break;
    }
    throw Failure("argument " + text + " does not fit a " + type.name());
}

void Call(const Command& c) {
    std::string name;
    // Stops one member early: `at` is the owner and `name` the operation, which is looked up on
    // the owner below.
    Place at = Resolve(c.path, true, &name);
    // SetActive on an object and SetEnabled on a component are handled here, before the registry
    // is asked for operations.
    if (at.kind == Place::Kind::Object && name == "SetActive" && c.args.size() == 1) {
        at.object->SetActive(Literal(c.args[0]) == true);
        return;
    }
    if (at.kind == Place::Kind::Component && name == "SetEnabled" && c.args.size() == 1) {
        at.component->setEnabled(Literal(c.args[0]) == true);
        return;
    }
    if (at.kind == Place::Kind::Null)
        throw Failure("cannot call " + name + ": an object on the way is missing");
    // These two must be set together, since invoke receives self as an untyped pointer and the
    // record has to describe what it points to. A place that fits none of the cases leaves record
    // null and ends as an unknown operation.
    const reflect::Record* record = nullptr;
    void* self = nullptr;
    if (at.kind == Place::Kind::Component) {
        record = reflect::Registry::Of(*at.component);
        self = at.component;
    } else if (at.kind == Place::Kind::Value && at.type->record()) {
        record = at.type->record();
        self = at.address;
    } else if (at.kind == Place::Kind::Value && at.type->kind() == reflect::Kind::Reference) {
        Object* target = at.type->Target(at.address);
        // The cast gives null for an empty reference too, so the single check below covers it.
        auto* component = dynamic_cast<Component*>(target);
        if (!component) throw Failure("cannot call " + name + ": the reference is empty");
        record = reflect::Registry::Of(*component);
        self = component;
    }
    const reflect::Operation* op = record ? record->FindOperation(name) : nullptr;
    if (!op) throw PathError("unknown operation '" + name + "' in '" + c.path + "'");
    // Must come before the loop, which indexes the parameters by the position of the argument.
    if (op->parameters.size() != c.args.size())
        throw Failure(name + " takes " + std::to_string(op->parameters.size()) + " arguments");
    std::vector<reflect::Value> args;
    for (size_t i = 0; i < c.args.size(); ++i)
        args.push_back(Argument(*op->parameters[i], c.args[i]));
    op->invoke(self, args);
}

// Builds one JSON object keyed by class name and leaves out classes without a live instance. The
// JSON library keeps keys sorted, so the text does not depend on the order of the registry.
Json Dump() {
    Json all = Json::object();
    for (const reflect::Record* r : reflect::Registry::Singletons())
        if (Component* c = r->findInstance()) all[r->name] = reflect::RecordTypeOf(r->type)->Get(c);
    return all;
}

}  // namespace

std::string DumpControllers() {
    return Dump().dump();
}

// One shared, changeable instance, built on the first call, so a module may fill in its hook
// during static initialisation whatever the link order. Run does not read it; the caller passes in
// the host to use.
Host& DefaultHostHooks() {
    static Host host;
    return host;
}

int Run(World& world, const std::vector<Command>& commands, const std::string& file,
        const Host& host, std::ostream& out, std::ostream& err) {
    // Stops early once the game asks to quit; the check at the top of the command loop then
    // reports the next line, if there is one.
    auto runFrames = [&](long count) {
        for (long i = 0; i < count && !world.quitRequested(); ++i) host.frame();
    };
    // Only queues the event; no frame runs until a command steps one. The key is a filler that a
    // pointer event has to carry.
    auto pointer = [&](PointerPhase phase, Vector2 at) {
        world.input().Queue({InputEvent::Type::Pointer, phase, at, Key::Space});
    };
    auto key = [&](InputEvent::Type type, const std::string& name) {
        Key k = Key::Space;
        // The result is not checked, because Parse has already refused names that this lookup does
        // not know.
        KeyFromName(name, k);
        world.input().Queue({type, PointerPhase::Down, {}, k});
    };

    for (const Command& c : commands) {
        if (world.quitRequested()) {
            err << file << ":" << c.line << ": the game quit before this line\n";
            return 1;
        }
        try {
            switch (c.kind) {
                case Command::Kind::Frames:
                    runFrames(static_cast<long>(c.number));
                    break;
                case Command::Kind::Wait:
                    // Rounds up to whole frames: 0.5 s gives 30 and 0.51 s gives 31. Taking off
                    // 1e-9 first keeps a quotient that rounding left a hair above 30 from becoming
                    // 31.
                    runFrames(static_cast<long>(std::ceil(c.number / kFrameSeconds - 1e-9)));
                    break;
                case Command::Kind::Until: {
                    // Rounded as for wait; the default of 120 s gives 7200 frames.
                    long limit = static_cast<long>(std::ceil(c.within / kFrameSeconds - 1e-9));
                    bool held = false;
                    // A tapping wait presses on one frame and lets go on the next, so each
                    // tap is seen once, and stops as soon as the condition holds: a
                    // conversation tapped through to its end is not tapped past it.
                    bool pressed = false;
                    // The condition is tested after each frame, not before the first, so one that
                    // already holds still costs a frame. A path or comparison that throws ends the
                    // wait at once.
                    for (long i = 0; i < limit && !held && !world.quitRequested(); ++i) {
                        if (c.tapping) {
                            // Alternates by frame: down on the first, up on the second, down on
                            // the third.
                            pressed = !pressed;
                            pointer(pressed ? PointerPhase::Down : PointerPhase::Up, c.point);
                        }
                        host.frame();
                        held = Compare(Resolve(c.path), c.op, c.literal, c.number);
                    }
                    // After an odd number of frames the pointer is still down, for instance when
                    // the condition holds after frame 3. This queues the release so that later
                    // commands do not start with it held.
                    if (pressed) pointer(PointerPhase::Up, c.point);
                    if (!held) {
                        // The path is resolved again so that the message shows the value as it
                        // stands after the last frame.
                        err << file << ":" << c.line << ": expected " << Expression(c) << " within "
                            << c.within << " s, found " << ToJson(Resolve(c.path)).dump() << '\n';
                        return 1;
                    }
                    break;
                }
                // Press, drag and release run no frame themselves, so a script can queue several
                // before a frames or wait line steps the game.
                case Command::Kind::Press:
                    pointer(PointerPhase::Down, c.point);
                    break;
                case Command::Kind::Drag:
                    pointer(PointerPhase::Move, c.point);
                    break;
                case Command::Kind::Release:
                    pointer(PointerPhase::Up, c.point);
                    break;
                case Command::Kind::Tap:
                case Command::Kind::TapName: {
                    Vector2 at = c.point;
                    if (c.kind == Command::Kind::TapName) {
                        // A host without this hook gives the same failure as a name that is not
                        // found.
                        auto found = host.findElement ? host.findElement(c.path) : std::nullopt;
                        if (!found)
                            throw Failure("no interface element named '" + c.path + "' is shown");
                        at = *found;
                    }
                    pointer(PointerPhase::Down, at);
                    // Puts a frame between press and release so that they do not arrive together.
                    // The release uses the same point even if the element has moved, and stays
                    // queued until a later command steps a frame.
                    runFrames(1);
                    pointer(PointerPhase::Up, at);
                    break;
                }
                case Command::Kind::Key:
                    key(InputEvent::Type::KeyDown, c.path);
                    runFrames(1);
                    key(InputEvent::Type::KeyUp, c.path);
                    break;
                case Command::Kind::KeyDown:
                    key(InputEvent::Type::KeyDown, c.path);
                    break;
                case Command::Kind::KeyUp:
                    key(InputEvent::Type::KeyUp, c.path);
                    break;
                case Command::Kind::Set: {
                    // A place holds raw pointers into live objects, so it is resolved just before
                    // use and not kept across frames.
                    Place place = Resolve(c.path);
                    Write(world, place, c.literal);
                    break;
                }
                case Command::Kind::Call:
                    Call(c);
                    break;
                case Command::Kind::Expect:
                    // Checks the state as it is now, without stepping a frame; until is the form
                    // that waits.
                    if (!Compare(Resolve(c.path), c.op, c.literal, c.number)) {
                        err << file << ":" << c.line << ": expected " << Expression(c) << ", found "
                            << ToJson(Resolve(c.path)).dump() << '\n';
                        return 1;
                    }
                    break;
                case Command::Kind::Print:
                    out << ToJson(Resolve(c.path)).dump() << '\n';
                    break;
                case Command::Kind::Dump:
                    out << Dump().dump() << '\n';
                    break;
                case Command::Kind::Screenshot: {
                    // The hook is tested first because calling an empty std::function would throw
                    // bad_function_call, which the handlers below do not catch.
                    if (!host.screenshot)
                        throw Failure("screenshots need the renderer, which this build lacks");
                    std::string problem = host.screenshot(c.path);
                    if (!problem.empty()) throw Failure(problem);
                    break;
                }
            }
        } catch (const Failure& e) {
            err << file << ":" << c.line << ": " << e.what() << '\n';
            return 1;
        } catch (const PathError& e) {
            // Paths are followed only when their line runs, so a misspelt member surfaces here,
            // after the earlier commands have taken effect.
            err << file << ":" << c.line << ": " << e.what() << '\n';
            return 1;
        }
    }
    // Also reached when the game quits during a final frames or wait, as the quit check comes only
    // before a command.
    return 0;
}

}  // namespace engine::script
