/*
 * Turns JSON text into asset records along one path: Read parses the text, runs a reader's lambda
 * on the document and folds the record or the failure into a Result. The lambdas fetch fields
 * through small helpers that throw at the first wrong one, so a caller gets a whole record or one
 * error, not a partial record. Names that refer to other entries are checked once those entries
 * have been read.
 */
#include "game/data/AssetFileReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "game/tools/EnumNames.h"
#include "platform/BoundedJson.h"

namespace Kelvaran::Core {

namespace {

using nlohmann::json;

// A missing or mistyped field, thrown inside one reader and answered as its error.
struct FieldError {
    std::string message;
};

// Being noreturn, it lets the helpers use a value straight after a failed check without a dummy
// return.
[[noreturn]] void Throw(std::string message) { throw FieldError{std::move(message)}; }

// The reference points into the parsed document and is valid only while that lives, so readers
// copy out what they keep. The object test comes first because find on a list or a number just
// gives end(), which would be reported as a missing field.
const json& Field(const json& object, std::string_view key) {
    if (!object.is_object()) Throw(fmt::format("expected an object holding \"{}\"", key));
    const auto found = object.find(key);
    if (found == object.end()) Throw(fmt::format("field \"{}\" is missing", key));
    return *found;
}

std::string Text(const json& object, std::string_view key) {
    const json& value = Field(object, key);
    if (!value.is_string()) Throw(fmt::format("field \"{}\" is not a text", key));
    return value.get<std::string>();
}

// This overload takes the value itself and uses the key only for the message; the one with a
// fallback takes the object that holds the field.
double Number(const json& value, std::string_view key) {
    if (!value.is_number()) Throw(fmt::format("field \"{}\" is not a number", key));
    return value.get<double>();
}

double Number(const json& object, std::string_view key, double fallback) {
    // The fallback covers only an absent field. One that is present as null or as text still
    // fails.
    if (!object.contains(key)) return fallback;
    return Number(object.at(key), key);
}

// A whole number of at least 1 (a double outside the int range would not convert).
int32_t Count(const json& object, std::string_view key, int32_t fallback) {
    const double value = Number(object, key, fallback);
    // Written as a negated range so that a NaN would fail too. 3 and 3.0 pass, while 0, 2.5 and
    // 2147483648 are refused; the range test also keeps the cast below defined.
    if (!(value >= 1 && value <= std::numeric_limits<int32_t>::max()) || value != std::trunc(value))
        Throw(fmt::format("field \"{}\" is not a whole number from 1 up", key));
    return static_cast<int32_t>(value);
}

bool Flag(const json& object, std::string_view key, bool fallback) {
    if (!object.contains(key)) return fallback;
    const json& value = object.at(key);
    if (!value.is_boolean()) Throw(fmt::format("field \"{}\" is not true or false", key));
    return value.get<bool>();
}

const json& Array(const json& object, std::string_view key) {
    const json& value = Field(object, key);
    if (!value.is_array()) Throw(fmt::format("field \"{}\" is not a list", key));
    return value;
}

// Keeps the order and any duplicates of the list. An empty list is accepted, but one entry of
// another type rejects the whole field.
std::vector<std::string> Texts(const json& object, std::string_view key) {
    std::vector<std::string> texts;
    for (const json& item : Array(object, key)) {
        if (!item.is_string()) Throw(fmt::format("field \"{}\" holds an entry that is not a text", key));
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

// The Result's type follows from what the lambda returns. That value has to own its data, since
// the document is destroyed when this function returns.
template <class F>
auto Read(std::string_view text, F&& read) -> Result<decltype(read(std::declval<const json&>()))> {
    Platform::JsonReadFailure failure;
    const auto document = Platform::BoundedJson::Parse(text, failure);
    if (!document) return Fail(failure.Describe());
    try {
        return read(*document);
    } catch (const FieldError& error) {
        // FieldError has no std::exception base, so it needs its own handler; the one below
        // answers the JSON library's own throws. Other exceptions pass through to the caller.
        return Fail(error.message);
    } catch (const json::exception& error) {
        return Fail(std::string(error.what()));
    }
}

AnimationEventAsset ReadEvent(const json& object) {
    AnimationEventAsset event;
    event.time = static_cast<float>(Number(Field(object, "time"), "time"));
    event.function = Text(object, "function");
    if (object.contains("intArg")) {
        const json& value = object.at("intArg");
        using Limits = std::numeric_limits<int32_t>;
        // The unsigned test must come first, because is_number_integer is true for unsigned values
        // as well and reading a huge one as int64_t would wrap: 18446744073709551611 would become
        // -5 and pass. With this order 3000000000 is refused, -5 fits, and 1.0 is refused as a
        // floating-point value.
        const bool fits = value.is_number_unsigned()  ? value.get<uint64_t>() <= static_cast<uint64_t>(Limits::max())
                          : value.is_number_integer() ? value.get<int64_t>() >= Limits::min() &&
                                                            value.get<int64_t>() <= Limits::max()
                                                      : false;
        if (!fits) Throw("field \"intArg\" is not a 32-bit integer");
        event.intArg = value.get<int32_t>();
    }
    if (object.contains("floatArg")) event.floatArg = static_cast<float>(Number(object.at("floatArg"), "floatArg"));
    if (object.contains("stringArg")) event.stringArg = Text(object, "stringArg");
    return event;
}

AnimatorConditionAsset ReadCondition(const json& item) {
    // The size is tested before the elements, since indexing a const list past its end is
    // undefined. ["Speed", "Equals", 2] passes and gives threshold 2; with two elements the
    // threshold stays empty.
    if (!item.is_array() || item.size() < 2 || item.size() > 3 || !item[0].is_string() || !item[1].is_string()) {
        Throw(fmt::format("condition {} is not [parameter, test] or [parameter, test, value]", item.dump()));
    }
    AnimatorConditionAsset condition{item[0].get<std::string>(), item[1].get<std::string>(), std::nullopt};
    if (item.size() == 3) condition.threshold = Number(item[2], "condition value");
    return condition;
}

}  // namespace

Result<std::vector<SpriteAsset>> AssetFileReader::ReadSpriteFolder(std::string_view text) {
    return Read(text, [](const json& document) {
        const std::string folder = Text(document, "folder");
        std::vector<SpriteAsset> sprites;
        // The list returned by Texts lives until the loop ends, so its names can be moved out.
        // Each name becomes a record of its own carrying the shared folder.
        for (std::string& name : Texts(document, "sprites")) sprites.push_back(SpriteAsset{folder, std::move(name)});
        return sprites;
    });
}

Result<SpriteLibraryAsset> AssetFileReader::ReadSpriteLibrary(std::string_view text) {
    return Read(text, [](const json& document) {
        SpriteLibraryAsset library;
        library.name = Text(document, "name");
        const json& categories = Field(document, "categories");
        if (!categories.is_object()) Throw("field \"categories\" is not an object");
        for (const auto& [category, cuts] : categories.items()) {
            // Reading the list by key again, instead of using cuts, lets Texts name the category
            // in its error.
            library.categories[category] = Texts(categories, category);
        }
        return library;
    });
}

Result<AnimatorControllerAsset> AssetFileReader::ReadAnimatorController(std::string_view text) {
    return Read(text, [](const json& document) {
        AnimatorControllerAsset controller;
        controller.name = Text(document, "name");
        for (const json& item : Array(document, "parameters")) {
            AnimatorParameterAsset parameter;
            parameter.name = Text(item, "name");
            parameter.type = Text(item, "type");
            if (item.contains("default")) {
                const json& value = item.at("default");
                // Parameters of every type share one double, so true becomes 1.0 and false 0.0.
                // Without a "default" the value stays 0.0.
                parameter.defaultValue =
                    value.is_boolean() ? (value.get<bool>() ? 1.0 : 0.0) : Number(value, "default");
            }
            controller.parameters.push_back(std::move(parameter));
        }
        controller.defaultState = Text(document, "defaultState");
        for (const json& item : Array(document, "states")) {
            AnimatorStateAsset state;
            state.name = Text(item, "name");
            state.clip = Text(item, "clip");
            state.length = static_cast<float>(Number(Field(item, "length"), "length"));
            // Checked before the events, whose allowed range ends at this length; a clip of length
            // 0 can hold events only at time 0.
            if (state.length < 0.0f) Throw(fmt::format("state \"{}\" has a negative length", state.name));
            state.loop = Flag(item, "loop", false);
            if (item.contains("events")) {
                for (const json& event : Array(item, "events")) state.events.push_back(ReadEvent(event));
            }
            for (const AnimationEventAsset& event : state.events) {
                // Both ends are allowed. Time and length were each narrowed to float in the same
                // way, so an event written as 0.3 in a 0.3 s clip still compares equal and passes.
                if (event.time < 0.0f || event.time > state.length) {
                    Throw(fmt::format("event \"{}\" of state \"{}\" at {} s lies outside its {} s clip", event.function,
                                      state.name, event.time, state.length));
                }
            }
            if (item.contains("behaviours")) state.behaviours = Texts(item, "behaviours");
            controller.states.push_back(std::move(state));
        }
        // Can only be checked now that the states are read; an empty state list fails here as
        // well.
        if (!controller.FindState(controller.defaultState)) {
            Throw(fmt::format("default state \"{}\" is not among the states", controller.defaultState));
        }
        // Transitions come after the states because their ends are looked up among them, which
        // also lets a transition name a state wherever it stands in the list.
        for (const json& item : Array(document, "transitions")) {
            AnimatorTransitionAsset transition;
            transition.from = Text(item, "from");
            transition.to = Text(item, "to");
            // "when" must be present but may be empty, which leaves the transition without
            // conditions.
            for (const json& condition : Array(item, "when")) transition.conditions.push_back(ReadCondition(condition));
            for (const std::string* end : {&transition.from, &transition.to}) {
                if (*end != "Any" && !controller.FindState(*end))
                    Throw(fmt::format("transition names no state \"{}\"", *end));
            }
            controller.transitions.push_back(std::move(transition));
        }
        return controller;
    });
}

Result<EmitterProfileAsset> AssetFileReader::ReadEmitterProfile(std::string_view text) {
    return Read(text, [](const json& document) {
        EmitterProfileAsset profile;
        profile.name = Text(document, "name");
        // The name doubles as the key of the profile type, so a profile whose name is no member is
        // refused instead of getting a default type.
        const auto type = Wrenfold::Tools::ParseEnum<KelvaranEmitterProfileType>(profile.name);
        if (!type) Throw(fmt::format("\"{}\" is no KelvaranEmitterProfileType member", profile.name));
        profile.type = *type;
        // The optional index is a cross-check against the member's value and is not stored.
        // Comparing as double means a fractional index fails instead of being cut to a matching
        // number.
        if (document.contains("index") && Number(document.at("index"), "index") != static_cast<double>(*type)) {
            Throw(fmt::format("profile \"{}\" says it is number {}, not {}", profile.name, document.at("index").dump(),
                              static_cast<int32_t>(*type)));
        }
        profile.pattern = Text(document, "pattern");
        profile.aim = Text(document, "aim");
        profile.spread = Text(document, "spread");
        // From here on a missing field takes its default, while pattern, aim and spread above are
        // required and taken as written.
        profile.speedScale = static_cast<float>(Number(document, "speedScale", 1.0));
        profile.deceleration = static_cast<float>(Number(document, "deceleration", 0.0));
        profile.homingTurnDegPerSec = static_cast<float>(Number(document, "homingTurnDegPerSec", 0.0));
        profile.orbitDegPerSec = static_cast<float>(Number(document, "orbitDegPerSec", 0.0));
        profile.scaleUpPerSec = static_cast<float>(Number(document, "scaleUpPerSec", 0.0));
        profile.returnsToCaster = Flag(document, "returnsToCaster", false);
        profile.followsCaster = Flag(document, "followsCaster", false);
        profile.inARow = Count(document, "inARow", 1);
        profile.playsFlyingSound = Flag(document, "playsFlyingSound", false);
        return profile;
    });
}

Result<FontAsset> AssetFileReader::ReadFont(std::string_view text) {
    return Read(text, [](const json& document) {
        FontAsset font;
        font.name = Text(document, "name");
        // Without the field, languages stays as FontAsset initialises it; a field that is present
        // must be a list of texts.
        if (document.contains("languages")) font.languages = Texts(document, "languages");
        return font;
    });
}

}  // namespace Kelvaran::Core
