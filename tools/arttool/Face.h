#pragma once
// A face as parts: how the eyes, brows and mouth look and what extra marks it carries. Each
// expression name the characters use maps to one; an unknown name gets a calm face.

#include <string>

namespace ArtTool {

struct Face {
    enum class Eyes { Open, Happy, Closed, Wide, Shocked, Half, Sad, Angry, Squeezed, LookUp };
    enum class Brows { Neutral, Raised, Angry, Sad, Flat };
    enum class Mouth { Calm, Smile, Grin, Talk, Small, Frown, Flat, Wavy, Gasp, Wail, Shout };
    Eyes EyeShape = Eyes::Open;
    Brows BrowShape = Brows::Neutral;
    Mouth MouthShape = Mouth::Calm;
    bool Blush = false;
    bool Sweat = false;
    bool AngerMark = false;
    bool Tears = false;
    bool Sleep = false;
    bool Sparkles = false;
    bool Gloom = false;
    bool Thinking = false;
};

/// The face that shows the expression `name` ("开心", "生气", ...).
Face FaceForExpression(const std::string& name);

}  // namespace ArtTool
