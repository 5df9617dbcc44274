/*
 * Combines the two sources into the list of fields to assign for each command. Joiner first groups
 * the texts by command index; each Join then takes its command's group out of the map, checks it
 * against the stage and appends the words as ordinary text fields. Whatever is left after the last
 * Join belongs to no command, so CheckNoneLeft has to run at the end. A fault is thrown with the
 * line of whichever file the message is about.
 */
#include "tools/episodegen/StoryTexts.h"

#include <map>
#include <optional>

#include "platform/Strings/Numbers.h"
#include "platform/Strings/Utf16.h"
#include "tools/episodegen/PoseTags.h"
#include "tools/episodegen/SourceError.h"

namespace EpisodeGen {
namespace {

// The fields whose text is the story's words, written in the text file rather than on the stage.
const std::map<std::string, std::vector<std::string>>& TextFieldsByClass()
{
    // The order of names in an entry is the order in which JoinFields appends them. Say is listed
    // so that its Content is refused on the stage, but its text is joined by JoinLine.
    static const std::map<std::string, std::vector<std::string>> table = {
        {"Say", {"Content"}},
        {"ShowEpisodeCover", {"EpisodeName", "EpisodeDescription"}},
        {"AddChoice", {"ChoiceText"}},
        {"AddMessage", {"Content"}},
    };
    return table;
}

constexpr const char* c_TagsAnnotation = "Tags";
constexpr const char* c_LengthAnnotation = "Length";

class Joiner {
public:
    Joiner(const SourceFiles& files, const std::vector<TextLine>& texts) : m_Files(files)
    {
        // Keeps pointers into the caller's vector, which must stay unchanged while the Joiner is
        // in use. Texts of one index keep their order.
        for (const TextLine& line : texts)
            m_TextsByIndex[line.Index].push_back(&line);
    }

    std::vector<StageField> Join(const StageCommand& command)
    {
        const auto textFields = TextFieldsByClass().find(command.Class);
        const bool hasTexts = textFields != TextFieldsByClass().end();
        std::vector<const TextLine*> texts;
        if (auto found = m_TextsByIndex.find(command.Index); found != m_TextsByIndex.end()) {
            // The group is copied before the erase destroys it. Joining the same command a second
            // time would find no texts.
            texts = found->second;
            m_TextsByIndex.erase(found);
        }
        if (!hasTexts && !texts.empty())
            FailText(*texts.front(), "command " + Index(command) + " is a " + command.Class + ", which has no story text");

        std::vector<StageField> fields;
        for (const StageField& field : command.Fields) {
            if (hasTexts)
                for (const std::string& textField : textFields->second)
                    if (field.Name == textField)
                        FailStage(command, field.Name + " of " + command.Class + " is a story text: write it in the text file");
            if (field.Name == c_TagsAnnotation && command.Class != "Say")
                FailStage(command, "Tags annotates lines of dialogue (Say) only");
            if (field.Name == c_LengthAnnotation && command.Class != "AddMessage")
                FailStage(command, "Length annotates chat messages (AddMessage) only");
            // With this check and the replacement in JoinLine, no FromTextKey value is left in the
            // joined fields.
            if (field.Value.Kind == ValueKind::FromTextKey && !(command.Class == "Say" && field.Name == "Name"))
                FailStage(command, "@ stands only for the Name of a Say");
            // Tags and Length only serve the checks here. They are left out of the result, since
            // its fields are the ones the generated code assigns; the join methods read them from
            // the command instead.
            if (field.Name != c_TagsAnnotation && field.Name != c_LengthAnnotation)
                fields.push_back(field);
        }

        // Say goes its own way because its text is keyed by speaker, while the other classes key
        // each text by field name.
        if (command.Class == "Say")
            JoinLine(command, texts, fields);
        else if (hasTexts)
            JoinFields(command, textFields->second, texts, fields);
        return fields;
    }

    // Texts left over name indices past the last command.
    void CheckNoneLeft(int commandCount) const
    {
        // The map is ordered, so the lowest index is reported. With commands 0 to 9 and texts left
        // for 12 and 10, the message names 10 and the last command, 9.
        if (!m_TextsByIndex.empty())
            FailText(*m_TextsByIndex.begin()->second.front(),
                     "index " + Platform::FormatInt(m_TextsByIndex.begin()->first) + " is past the last command (" +
                         Platform::FormatInt(commandCount - 1) + ")");
    }

private:
    void JoinLine(const StageCommand& command, const std::vector<const TextLine*>& texts, std::vector<StageField>& fields)
    {
        if (texts.empty())
            FailStage(command, "line " + Index(command) + " has no text in " + m_Files.TextPath);
        if (texts.size() > 1)
            FailText(*texts[1], "line " + Index(command) + " has a second text");
        const TextLine& text = *texts.front();

        const StageField* name = command.Find("Name");
        if (name && name->Value.Kind != ValueKind::Text && name->Value.Kind != ValueKind::FromTextKey)
            FailStage(command, "the Name of a Say is quoted text or @");
        // Three cases: without a Name the key must be the narration key; with @ the key supplies
        // the speaker; with a quoted Name the key must repeat it exactly, which catches a text
        // that has slipped to another line.
        if (!name) {
            if (text.Key != c_NarrationKey)
                FailText(text, "line " + Index(command) + " is narration (no Name): its key must be – (en dash), not \"" +
                                   text.Key + "\"");
        } else if (name->Value.Kind == ValueKind::FromTextKey) {
            if (text.Key == c_NarrationKey)
                FailText(text, "line " + Index(command) + " is spoken (Name=@): its key must be the speaker's label");
            // Changes the copy in fields, as the command is const. Join has already copied Name
            // there.
            for (StageField& field : fields)
                if (field.Name == "Name")
                    field.Value = {ValueKind::Text, text.Key};
        } else if (text.Key != name->Value.Text) {
            FailText(text, "line " + Index(command) + " is spoken by \"" + name->Value.Text + "\", but its key is \"" +
                               text.Key + "\"");
        }

        // Left empty, this allows no pose tag at all. An annotation of Tags="" is different: it is
        // refused for its empty pose name.
        std::optional<std::string> tags;
        if (const StageField* annotation = command.Find(c_TagsAnnotation)) {
            if (annotation->Value.Kind != ValueKind::Text)
                FailStage(command, "Tags is quoted text");
            tags = annotation->Value.Text;
        }
        if (const std::optional<std::string> fault = CheckPoseTags(text.Text, tags))
            FailText(text, "line " + Index(command) + ": " + *fault);
        fields.push_back({"Content", {ValueKind::Text, text.Text}});
    }

    void JoinFields(const StageCommand& command, const std::vector<std::string>& names,
                    const std::vector<const TextLine*>& texts, std::vector<StageField>& fields)
    {
        // Unknown keys are refused first, so a misspelt field name is reported at its own line in
        // the text file and not as a missing text on the stage.
        for (const TextLine* text : texts) {
            bool known = false;
            for (const std::string& name : names)
                known = known || text->Key == name;
            if (!known)
                FailText(*text, "\"" + text->Key + "\" is no story text of " + command.Class + " " + Index(command));
        }
        // Going through the names, not the texts, finds missing ones and fixes the output order:
        // EpisodeName comes before EpisodeDescription however the text file orders them.
        for (const std::string& name : names) {
            const TextLine* match = nullptr;
            for (const TextLine* text : texts) {
                if (text->Key != name)
                    continue;
                if (match)
                    FailText(*text, name + " of command " + Index(command) + " is given twice");
                match = text;
            }
            if (!match)
                FailStage(command, name + " of " + command.Class + " " + Index(command) + " has no line in " + m_Files.TextPath);
            if (const StageField* length = command.Find(c_LengthAnnotation)) {
                if (length->Value.Kind != ValueKind::Integer)
                    FailStage(command, "Length is a whole number of UTF-16 units");
                // Counts UTF-16 units, so a character beyond U+FFFF counts as two: two letters and
                // one emoji make 4.
                const int actual = Platform::Utf16Length(match->Text);
                // Compared as text, so Length=05 does not match a message of 5 units.
                if (std::to_string(actual) != length->Value.Text)
                    FailText(*match, "message " + Index(command) + " must be " + length->Value.Text +
                                         " characters (UTF-16 units) long, not " + std::to_string(actual));
            }
            fields.push_back({name, {ValueKind::Text, match->Text}});
        }
    }

    static std::string Index(const StageCommand& command) { return Platform::FormatInt(command.Index); }

    // Being noreturn, the two Fail methods let callers go on without a return, as JoinLine does
    // when it uses texts.front() after the empty check.
    [[noreturn]] void FailStage(const StageCommand& command, const std::string& message) const
    {
        throw SourceError(m_Files.StagePath, command.Line, message);
    }
    [[noreturn]] void FailText(const TextLine& line, const std::string& message) const
    {
        throw SourceError(m_Files.TextPath, line.Line, message);
    }

    // A reference: the SourceFiles must outlive the Joiner.
    const SourceFiles& m_Files;
    std::map<int, std::vector<const TextLine*>> m_TextsByIndex;
};

}  // namespace

std::vector<std::vector<StageField>> JoinStoryTexts(const SourceFiles& files, const std::vector<StageCommand>& commands,
                                                    const std::vector<TextLine>& texts)
{
    Joiner joiner(files, texts);
    std::vector<std::vector<StageField>> joined;
    joined.reserve(commands.size());
    for (const StageCommand& command : commands)
        joined.push_back(joiner.Join(command));
    // Must follow the loop, since before it every text still counts as left over. The result holds
    // one entry per command, in the same order.
    joiner.CheckNoneLeft(static_cast<int>(commands.size()));
    return joined;
}

}  // namespace EpisodeGen
