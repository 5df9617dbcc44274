/*
 * Runs one line of dialogue from parsing to the read record. Preload resolves the character,
 * splits Content into text and pose tags, merges the tags with the timed poses and loads the
 * voice. Execute turns these into due times and wait targets, then fills the box, the backlog and
 * the voice channel. OnUpdate walks m_DuePoses with m_PoseIndex, End completes the typing, and
 * Exit applies the poses that walk has not reached. Typing and pose changes carry separate tokens,
 * so completing one leaves the other alone.
 */
#include "game/VNCore/Command/Say.h"

#include <algorithm>
#include <unordered_set>

#include "game/Managers/Static/CharacterManager.h"
#include "game/Managers/Static/HasReadManager.h"
#include "game/Managers/Static/ResourcesManager.h"
#include "game/Managers/Static/VoiceManager.h"
#include "game/Settings/AudioSettings.h"
#include "game/Settings/GameplaySettings.h"
#include "game/Settings/TextSettings.h"
#include "game/Utils/Extension.h"
#include "game/VNCore/Architecture/Manager/VNCharacterManager.h"
#include "game/VNCore/Architecture/Model/HistoryModel.h"
#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IDialogBoxController.h"
#include "game/VNCore/Architecture/__Abstractions__/IGameplayManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IStageCharacters.h"
#include "game/VNCore/SharedData/Character/CharacterData.h"
#include "game/VNCore/SharedData/History.h"
#include "game/VNCore/Utils/IntCompleteToken.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Json/Dictionary.h"
#include "platform/Strings/Numbers.h"
#include "platform/Strings/Utf16.h"
#include "platform/Tween/Tweens.h"

namespace Oskelt {
namespace {

constexpr std::u16string_view c_PoseTagStart = u"<pose=";
constexpr char16_t c_TagEnd = u'>';
constexpr const char* c_ProtagonistName = "Nerith";
constexpr float c_PoseChangeTime = 0.3f;

// Compared with the number stored in the VoiceInterruptMode setting: Execute acts on NextDialog
// and Say::Exit on Exit, while NextVoice triggers no interruption in this class.
enum VoiceInterruptType { NextVoice = 0, NextDialog = 1, Exit = 2 };

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u3000' ||
           c == u'\u00A0';
}

std::u16string_view TrimUtf16(std::u16string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Empty pieces are kept, so "a;" gives "a" and "". The pieces are views into text, which must
// outlive them.
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t a, char16_t b)
{
    std::vector<std::u16string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == a || text[i] == b) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

// Progress of now from s to t, held within 0 to 1.
float Progress(float now, float s, float t)
{
    // With s equal to t, a time at or past it returns here before the division by zero. For s = 2,
    // t = 6 and now = 3 the result is 0.25.
    if (now >= t)
        return 1;
    return std::clamp((now - s) / (t - s), 0.0f, 1.0f);
}

// True when the character's pose table has `poseName` (characters without a table take any).
bool HasPose(const CharacterData& data, const std::string& poseName)
{
    // A simple or layered character whose table pointer is null counts as lacking the pose; other
    // types accept any name.
    switch (data.CharacterType) {
    case CharacterType::Simple:
        return data.SimpleCharacterPose && data.SimpleCharacterPose->Find(poseName) != nullptr;
    case CharacterType::Layered:
        return data.LayeredCharacterPose && data.LayeredCharacterPose->Find(poseName) != nullptr;
    default:
        return true;
    }
}

}  // namespace

Say::Say() : m_TextCompleteToken(IntCompleteToken::GetToken()), m_PoseCompleteToken(IntCompleteToken::GetToken())
{
}

// Positions count UTF-16 units of visible text. "Hi<pose=smile>you" gives "Hi" at 0, the pose
// "smile" at 2 and "you" at 2, because a tag does not advance the counter.
std::vector<Say::TextSegment> Say::ParseContent(const Platform::NullableString& content)
{
    const std::u16string text = Platform::ToUtf16(content.ValueOrEmpty());
    std::vector<TextSegment> segments;
    std::u16string buffer;
    int counter = 0;
    const auto flush = [&] {
        if (buffer.empty())
            return;
        segments.push_back({Platform::FromUtf16(buffer), counter, {}});
        counter += static_cast<int>(buffer.size());
        buffer.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool tagStarts = text[i] == u'<' && i + c_PoseTagStart.size() < text.size() &&
                               std::u16string_view(text).substr(i, c_PoseTagStart.size()) == c_PoseTagStart;
        if (!tagStarts) {
            buffer.push_back(text[i]);
            continue;
        }
        flush();
        const std::size_t end = text.find(c_TagEnd, i);
        // An unclosed tag is no tag: the '<' goes back into the buffer and the characters after it
        // follow as ordinary text, so the player sees it literally.
        if (end == std::u16string::npos) {
            buffer.push_back(text[i]);
            continue;
        }
        const std::size_t nameStart = i + c_PoseTagStart.size();
        segments.push_back({{}, counter, Platform::FromUtf16(std::u16string_view(text).substr(nameStart, end - nameStart))});
        // Stops on the '>' so that the loop's own increment steps past it.
        i = end;
    }
    flush();
    return segments;
}

std::vector<Say::PoseData> Say::ParsePose(const Platform::NullableString& pose)
{
    std::vector<PoseData> entries;
    if (Platform::IsNullOrEmpty(pose))
        return entries;
    const std::u16string text = Platform::ToUtf16(pose.Value());
    // "0.5:smile; 2:angry" yields smile at 0.5 s and angry at 2 s. A trailing ';' leaves an empty
    // last piece, which is logged as malformed and skipped.
    for (std::u16string_view piece : Split(text, u';', u'\uFF1B')) {
        const auto parts = Split(piece, u':', u'\uFF1A');
        if (parts.size() != 2) {
            VNCore::LogWarning("动作格式错误：'" + Platform::FromUtf16(piece) + "'，应为 '时间:动作名' 格式。");
            continue;
        }
        const std::optional<float> seconds = Platform::ParseFloat(Platform::FromUtf16(TrimUtf16(parts[0])));
        if (!seconds) {
            VNCore::LogWarning("无法解析时间 '" + Platform::FromUtf16(parts[0]) + "'，请确保格式正确。");
            continue;
        }
        entries.push_back({-1, *seconds, Platform::FromUtf16(TrimUtf16(parts[1]))});
    }
    return entries;
}

const std::string& Say::GetRawText()
{
    // The result is cached, so a change to Content made after the first call shows up only once
    // Preload has parsed it anew.
    if (!m_RawTextCache) {
        if (m_TextSegments.empty())
            m_TextSegments = ParseContent(Content);
        std::string raw;
        for (const TextSegment& segment : m_TextSegments)
            raw += segment.Text;
        m_RawTextCache = std::move(raw);
    }
    return *m_RawTextCache;
}

void Say::Preload()
{
    // The lookup result is stored in the field itself, so once it is non-null a later Preload
    // keeps it even if Name has changed.
    if (OverrideCharacterID.IsNull())
        OverrideCharacterID = CharacterManager::GetCharacterID(Name.ValueOrEmpty());
    m_CharacterData = Platform::IsNullOrEmpty(OverrideCharacterID) ? nullptr
                                                                      : CharacterManager::GetCharacterData(OverrideCharacterID.Value());

    m_TextSegments = ParseContent(Content);
    // Must happen before GetRawText is called below, or the voice lookup would use the text of the
    // earlier parse.
    m_RawTextCache.reset();
    m_PoseData = ParsePose(Pose);
    // Text segments add entries too. Their PoseName is empty, and every later step that applies
    // poses passes over such entries.
    for (const TextSegment& segment : m_TextSegments)
        m_PoseData.push_back({segment.Position, 0, segment.PoseName});

    for (PoseData& entry : m_PoseData) {
        if (entry.PoseName.empty() || !m_CharacterData)
            continue;
        // A pose the character lacks is a content slip in one line: it must not stop the whole
        // script from loading. The figure keeps the pose it has.
        if (!HasPose(*m_CharacterData, entry.PoseName)) {
            VNCore::LogWarning("角色 " + m_CharacterData->ID + " 没有动作 \"" + entry.PoseName + "\"（第 " +
                               Platform::FormatInt(Index) + " 条命令），该动作不会切换");
            entry.PoseName.clear();
            continue;
        }
        ResourcesManager::PreloadCharacterPose(m_CharacterData, entry.PoseName);
    }

    const std::string scriptName = Get<ScriptModel>().Name;
    const std::string& raw = GetRawText();
    // Cleared first so that a line without a voice keeps no earlier length; at 0 the voice wait
    // ends the moment the line starts.
    m_VoiceLength = 0;
    if (auto clip = VoiceManager::LoadVoice(VoiceKey(), scriptName, Index, raw))
        m_VoiceLength = clip->Length();
    else if (!Platform::IsNullOrEmpty(Name) && Name.Value() != c_ProtagonistName) {
        const std::string hint = VoiceManager::GetVoicePath(VoiceKey(), scriptName, Platform::FormatInt(Index)) + "或" +
                                 VoiceManager::GetVoicePath(VoiceKey(), scriptName, Extension::DeleteSpecialCharacters(raw));
        // Every load of a script preloads it again: the hint says nothing new the second time.
        static std::unordered_set<std::string> hinted;
        if (hinted.insert(hint).second)
            VNCore::Log("语音路径提示：" + hint);
    }
    m_IsPreloaded = true;
}

void Say::Execute()
{
    if (!m_IsPreloaded)
        Preload();
    StateModel& state = Get<StateModel>();
    const std::string scriptName = Get<ScriptModel>().Name;
    const std::string& raw = GetRawText();

    // The read record is written in Exit, so a line counts as unread until it has been left once.
    // Asking here, before the line is shown, judges it by its earlier runs.
    if (state.IsSkip && !GameplaySettings::Instance().SkipUnreadText.Value() &&
        !HasReadManager::IsHasReadDialog(scriptName, ReadKey()))
        if (auto* host = Core()->TryGet<IGameplayManager>())
            host->InterruptSkip();

    // A line without a speaker name lets the previous voice play on in this mode.
    if (AudioSettings::Instance().VoiceInterruptMode.Value() == NextDialog && !Platform::IsNullOrEmpty(Name))
        VoiceManager::InterruptVoice();

    const float now = StateModel::NowTime();
    const float secondsPerCharacter = TextSettings::TextSpeedReal();
    StartTime = now;
    m_DuePoses.clear();
    for (const PoseData& entry : m_PoseData) {
        // At 0.05 s per character, a tag at position 20 is due 1 s after the start. A negative
        // TextIndex marks an entry from Pose, which uses its own Time.
        const float offset = entry.TextIndex < 0 ? entry.Time : secondsPerCharacter * static_cast<float>(entry.TextIndex);
        m_DuePoses.emplace_back(StartTime + offset, entry);
    }
    // Stability matters for equal due times: entries keep their order from Preload, timed ones
    // before tags, so the later entry is applied last and wins. With a text speed of 0 s all tags
    // are due together and still run in text order.
    std::stable_sort(m_DuePoses.begin(), m_DuePoses.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_PoseIndex = 0;

    const float duration = static_cast<float>(Platform::Utf16Length(raw)) * secondsPerCharacter;
    TextWaitTargetTime = now + duration;
    VoiceWaitTargetTime = now + m_VoiceLength;
    state.SetWaitState(duration, CanSkip, WaitInput);

    IDialogBoxController& box = Get<IDialogBoxController>();
    box.SetName(Name);
    ShowAvatar();
    if (CleanDialogBox)
        box.ClearText();
    box.SetText(raw, duration, m_TextCompleteToken);

    Get<VNCharacterManager>().SetSpeakerDarkness(VNCharacterKey.ValueOrEmpty(), m_TextCompleteToken);

    // Lines replayed by a load add no backlog entry and play no voice. Skipped lines, further
    // down, do get the entry but no voice.
    if (state.IsLoading)
        return;
    auto entry = std::make_shared<History>();
    entry->Name = Name;
    entry->Content = raw;
    entry->VoiceKey = VoiceKey();
    entry->ScriptName = scriptName;
    entry->TargetIndex = state.CommandIndex;
    Get<HistoryModel>().Add(std::move(entry));

    if (state.IsSkip)
        return;
    VoiceManager::PlayVoice(VoiceKey(), scriptName, Index, raw);
}

void Say::OnUpdate()
{
    // Returns without moving m_PoseIndex, so poses that fall due while the figure is absent are
    // applied once it appears.
    IStageCharacter* figure = FindStageCharacter();
    if (figure == nullptr)
        return;
    const float now = StateModel::NowTime();
    // A loop rather than a single step, because a long frame can pass several due times; the sort
    // in Execute lets it stop at the first entry still ahead.
    while (m_PoseIndex < static_cast<int>(m_DuePoses.size())) {
        const auto& [due, entry] = m_DuePoses[static_cast<std::size_t>(m_PoseIndex)];
        if (due > now)
            break;
        if (!entry.PoseName.empty())
            figure->SetPose(entry.PoseName, c_PoseChangeTime, m_PoseCompleteToken);
        ++m_PoseIndex;
    }
}

void Say::End() { Platform::Tweens::Complete(m_TextCompleteToken); }

void Say::Exit()
{
    // The running pose change is completed first, then the pending ones follow in due order with
    // no transition, leaving the figure in the line's last pose.
    Platform::Tweens::Complete(m_PoseCompleteToken);
    if (IStageCharacter* figure = FindStageCharacter())
        for (std::size_t i = static_cast<std::size_t>(m_PoseIndex); i < m_DuePoses.size(); ++i)
            if (!m_DuePoses[i].second.PoseName.empty())
                figure->SetPose(m_DuePoses[i].second.PoseName, 0, m_PoseCompleteToken);
    // Set even when there is no figure, so a later OnUpdate or second Exit finds nothing left to
    // apply.
    m_PoseIndex = static_cast<int>(m_DuePoses.size());
    // The enumerator needs its qualifier, since inside this class plain Exit names the method.
    if (AudioSettings::Instance().VoiceInterruptMode.Value() == VoiceInterruptType::Exit)
        VoiceManager::InterruptVoice();
    HasReadManager::AddHasReadDialog(Get<ScriptModel>().Name, ReadKey());
}

float Say::GetExtraWaitTargetTime()
{
    // If typing ends at 12 s, the delay is 2 s and the voice ends at 15 s, the line holds until
    // 15; without a voice it holds until 14.
    return std::max(VoiceWaitTargetTime, TextWaitTargetTime + GameplaySettings::Instance().AutoplaySpeed.Value());
}

float Say::GetWaitProgress(std::string& waitName, bool& onlyAutoplayShow)
{
    const float now = StateModel::NowTime();
    if (now < VoiceWaitTargetTime) {
        waitName = "VOICE";
        onlyAutoplayShow = false;
        return Progress(now, StartTime, VoiceWaitTargetTime);
    }
    waitName = "WAIT(AUTOPLAY)";
    onlyAutoplayShow = true;
    // Counts from the end of typing, not of the voice. It reads 0 while text is still being typed,
    // and 1 at once if the voice outlasted the whole delay.
    return Progress(now, TextWaitTargetTime, TextWaitTargetTime + GameplaySettings::Instance().AutoplaySpeed.Value());
}

void Say::ShowAvatar()
{
    auto* stage = Core()->TryGet<IStageCharacters>();
    // The line outlives a kept action: the stage drops it when the engine resets for a new script.
    const auto show = [this] {
        // Looked up when the action runs, so a deferred call draws the avatar from the figure on
        // stage at that moment.
        IStageCharacter* figure = FindStageCharacter();
        IDialogBoxController& box = Get<IDialogBoxController>();
        if (figure != nullptr && m_CharacterData)
            box.SetAvatar(figure->GetTexture(), m_CharacterData->AvatarData.get());
        else
            box.SetAvatar(nullptr, nullptr);
    };
    // A replayed line's avatar would be drawn from its figure for nobody to see: the stage shows
    // the last line's once it has been rebuilt.
    if (stage != nullptr)
        stage->RunWhenStageShown(show);
    else
        show();
}

// Searches the stage on each call instead of keeping a pointer, and callers must handle null: no
// key, no stage service or no such figure.
IStageCharacter* Say::FindStageCharacter() const
{
    if (Platform::IsNullOrEmpty(VNCharacterKey))
        return nullptr;
    auto* stage = Core()->TryGet<IStageCharacters>();
    return stage != nullptr ? stage->GetCharacter(VNSceneKey.ValueOrEmpty(), VNCharacterKey.Value()) : nullptr;
}

Platform::NullableString Say::VoiceKey() const
{
    // Depends on the character resolved in Preload; before that the key is null.
    return m_CharacterData ? m_CharacterData->VoiceKey : Platform::NullableString();
}

// Index 12 with the text "Hi" gives "12Hi". Moving the command or editing its visible text makes
// the line unread again, while changing only pose tags does not.
std::string Say::ReadKey() { return Platform::FormatInt(Index) + GetRawText(); }

}  // namespace Oskelt
