#pragma once
// Identifiers of the shader properties the stage sets (see the shader files under
// assets/Shaders/Oskelt for what each carries).

#include "platform/Render/ShaderProperty.h"

namespace Oskelt {

class ShaderKeywords {
public:
    /// "_CrossFadeProgress": 0 shows the current picture, 1 the one in _CrossFadeTex.
    static inline const int CrossFadeProgressShaderID = Platform::PropertyToID("_CrossFadeProgress");
    /// "_CrossFadeTex": the picture being faded in.
    static inline const int CrossFadeTextureShaderID = Platform::PropertyToID("_CrossFadeTex");
    /// "_MainTex": the picture drawn.
    static inline const int MainTextureShaderID = Platform::PropertyToID("_MainTex");
    /// "_ScreenProjTex": a background's multiply picture; a character's camera multiply texture.
    static inline const int ScreenProjTextureShaderID = Platform::PropertyToID("_ScreenProjTex");
    /// "_RuleMap": the grey picture ordering a background's cross-fade.
    static inline const int RuleMapShaderID = Platform::PropertyToID("_RuleMap");
    /// "_ProjBlendFactor": the global strength of the characters' background tint.
    static inline const int ProjBlendFactorID = Platform::PropertyToID("_ProjBlendFactor");
};

}  // namespace Oskelt
