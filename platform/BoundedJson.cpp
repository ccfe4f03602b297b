#include "platform/BoundedJson.h"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

using nlohmann::json;

// A first pass over the text that builds nothing: it keeps the path to the current value, stops
// at the first value nested too deep and records where a syntax or number error happened.
class DepthCheck final : public nlohmann::json_sax<json> {
public:
    DepthCheck(std::size_t maxDepth, JsonReadFailure& failure) : maxDepth_(maxDepth), failure_(failure) {}

    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    bool number_integer(number_integer_t) override { return Scalar(); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool string(string_t&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& key) override
    {
        frames_.back().key = key;
        frames_.back().inMember = true;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string& lastToken, const nlohmann::detail::exception& error) override
    {
        constexpr std::size_t shown = 40;
        const std::string token = lastToken.size() > shown ? lastToken.substr(0, shown) + "..." : lastToken;
        Fail(error.id == 406 ? "the number " + token + " is out of range" : std::string("the text is not JSON: ") + error.what());
        return false;
    }

private:
    struct Frame {
        bool isArray = false;
        std::size_t index = 0;  // of the current element, in an array
        std::string key;        // of the current member, in an object
        bool inMember = false;  // between a key and the end of its value
    };

    // A value ended: the array moves to its next element, the object is between members.
    bool Scalar()
    {
        if (frames_.empty()) return true;
        if (frames_.back().isArray)
            ++frames_.back().index;
        else
            frames_.back().inMember = false;
        return true;
    }

    bool Open(bool isArray)
    {
        if (frames_.size() >= maxDepth_) {
            Fail("the value nests deeper than " + std::to_string(maxDepth_) + " levels");
            return false;
        }
        frames_.push_back(Frame{isArray, 0, {}});
        return true;
    }

    bool Close()
    {
        frames_.pop_back();
        return Scalar();
    }

    void Fail(std::string problem)
    {
        failure_.problem = std::move(problem);
        failure_.path.clear();
        for (const Frame& frame : frames_) {
            if (frame.isArray) {
                failure_.path.emplace_back(frame.index);
            } else if (frame.inMember) {
                failure_.path.emplace_back(frame.key);
            } else {
                break;  // between two members: the place is the object itself
            }
        }
    }

    std::size_t maxDepth_;
    JsonReadFailure& failure_;
    std::vector<Frame> frames_;
};

}  // namespace

std::string JsonReadFailure::Describe() const
{
    if (path.empty()) return problem;
    std::string where = "at ";
    for (const auto& step : path) {
        if (const auto* index = std::get_if<std::size_t>(&step))
            where += "[" + std::to_string(*index) + "]";
        else
            where += "[\"" + std::get<std::string>(step) + "\"]";
    }
    return where + ": " + problem;
}

std::optional<nlohmann::json> BoundedJson::Parse(std::string_view text, JsonReadFailure& failure, std::size_t maxDepth)
{
    DepthCheck check(maxDepth, failure);
    if (!json::sax_parse(text, &check)) {
        if (failure.problem.empty()) failure.problem = "the text is not JSON";
        return std::nullopt;
    }
    auto value = json::parse(text, nullptr, false);
    if (value.is_discarded()) {  // not expected after the first pass, but never a half value
        failure = {"the text is not JSON", {}};
        return std::nullopt;
    }
    return value;
}

std::size_t BoundedJson::Depth(const nlohmann::json& value)
{
    std::size_t deepest = 0;
    std::vector<std::pair<const json*, std::size_t>> pending{{&value, 0}};
    while (!pending.empty()) {
        const auto [current, depth] = pending.back();
        pending.pop_back();
        if (!current->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *current) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace Platform
