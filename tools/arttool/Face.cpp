/*
 * Translates an expression's Chinese name into the eyes, brows, mouth and extra flags of a face,
 * through one fixed table.
 */
#include "tools/arttool/Face.h"

#include <map>

namespace ArtTool {

Face FaceForExpression(const std::string& name)
{
    using E = Face::Eyes;
    using B = Face::Brows;
    using M = Face::Mouth;
    // Built once, on the first call. Names match byte for byte, and synonyms such as 难过 and 伤心
    // need entries of their own. Values are matched by position, so reaching a late flag means
    // spelling out those before it, as 思考 does with seven falses.
    static const std::map<std::string, Face> faces = {
        {"普通", {E::Open, B::Neutral, M::Calm}},
        {"正常", {E::Open, B::Neutral, M::Calm}},
        {"微笑", {E::Open, B::Neutral, M::Smile, true}},
        {"开心", {E::Happy, B::Raised, M::Grin, true}},
        {"惊喜", {E::Wide, B::Raised, M::Grin, true, false, false, false, false, true}},
        {"惊讶", {E::Wide, B::Raised, M::Small}},
        {"悲伤", {E::Sad, B::Sad, M::Frown}},
        {"难过", {E::Sad, B::Sad, M::Frown, false, false, false, true}},
        {"伤心", {E::Sad, B::Sad, M::Frown, false, false, false, true}},
        {"尴尬", {E::Open, B::Sad, M::Wavy, true, true}},
        {"生气", {E::Angry, B::Angry, M::Shout, false, false, true}},
        {"睡了", {E::Closed, B::Flat, M::Small, false, false, false, false, true}},
        {"睡", {E::Closed, B::Flat, M::Small, false, false, false, false, true}},
        {"说", {E::Open, B::Neutral, M::Talk}},
        {"严肃", {E::Half, B::Angry, M::Flat}},
        {"震惊", {E::Shocked, B::Raised, M::Gasp, false, true, false, false, false, false, true}},
        {"哭", {E::Squeezed, B::Sad, M::Wail, false, false, false, true}},
        {"惊恐", {E::Shocked, B::Sad, M::Wavy, false, true, false, false, false, false, true}},
        {"盯", {E::Half, B::Flat, M::Flat}},
        {"思考", {E::LookUp, B::Raised, M::Small, false, false, false, false, false, false, false, true}},
    };
    auto found = faces.find(name);
    // An unlisted name yields a default Face and no error.
    return found == faces.end() ? Face{} : found->second;
}

}  // namespace ArtTool
