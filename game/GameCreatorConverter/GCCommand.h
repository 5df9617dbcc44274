/*
 * Plain records that mirror the nesting of a definition file: a command holds blocks, a block
 * holds attribute placements, and each placement wraps one attribute. The types hold each other by
 * value and are therefore declared from the innermost outwards. Each record names its members
 * again in PLATFORM_RECORD, so a member and its entry there have to be changed together.
 */
#pragma once
// A command definition file of the authoring tool: the blocks of one custom command and the
// attributes laid out in them. The importer reads only the attributes of the first block, to
// find the variable name behind each attribute ID; the other fields are carried as they come.

#include <string>
#include <vector>

#include "platform/Json/FieldTable.h"

namespace Oskelt {

struct CompParam {
    int lowerLimit = 0;
    int upperLimit = 0;
    float stepValue = 0;
    std::string limitInteger;
    std::string lockTextLimit;
    std::string xDragEnabled;
    std::string yDragEnabled;

    PLATFORM_RECORD(CompParam, lowerLimit, upperLimit, stepValue, limitInteger, lockTextLimit, xDragEnabled,
                    yDragEnabled)
};

struct CompData {
    int compType = 0;
    CompParam compParam;

    PLATFORM_RECORD(CompData, compType, compParam)
};

/// One attribute: its ID (the property name in the exported entries) and its variable name.
struct Attr {
    // The importer compares an entry's attribute key with `id`, and the converters ask for
    // `varName`. With id "7" and varName "dpX", the entry member "7": 900 is read as dpX = 900.
    std::string id;
    std::string varName;
    int varType = 0;
    CompData compData;
    std::string defaultValue;
    std::string hideMode;
    std::string useCommand;
    std::string onlyPointTo;
    int moduleID = 0;
    int dataStructureID = 0;
    std::string arrayMode;
    int arrayLength = 0;
    std::string arrayAllowDelete;
    std::string arrayAllowSwap;
    std::string arrayAllowUpdate;
    int accessMode = 0;
    int syncMode = 0;
    std::string attrTips;
    std::string alias;
    std::string onlyConfig;
    std::string preview;
    std::string autoTitleWidth;
    int titleWidth = 0;
    std::string eyeShow;
    std::string lockBlock;
    std::string enumEnable_get;
    std::string enumEnable_set;

    PLATFORM_RECORD(Attr, id, varName, varType, compData, defaultValue, hideMode, useCommand, onlyPointTo, moduleID,
                    dataStructureID, arrayMode, arrayLength, arrayAllowDelete, arrayAllowSwap, arrayAllowUpdate,
                    accessMode, syncMode, attrTips, alias, onlyConfig, preview, autoTitleWidth, titleWidth, eyeShow,
                    lockBlock, enumEnable_get, enumEnable_set)
};

struct AttrConditionsItem {
    std::string attrID;
    std::string value;
    // Text here, while BlockConditionItem holds its member of the same name as a bool, so the two
    // records are not interchangeable.
    std::string isExpression;
    std::string jsCode;
    std::string tsCode;
    std::string codeName;

    PLATFORM_RECORD(AttrConditionsItem, attrID, value, isExpression, jsCode, tsCode, codeName)
};

struct BlockAttrsItem {
    // The conversion reads only this member; the conditions and the rectangle beside it have no
    // influence on the resulting commands.
    Attr attr;
    std::vector<AttrConditionsItem> attrConditions;
    int y = 0;
    int x = 0;
    int width = 0;
    int height = 0;

    PLATFORM_RECORD(BlockAttrsItem, attr, attrConditions, y, x, width, height)
};

struct BlockConditionItem {
    std::string attrID;
    std::string value;
    bool isExpression = false;
    std::string jsCode;
    std::string tsCode;
    std::string codeName;

    PLATFORM_RECORD(BlockConditionItem, attrID, value, isExpression, jsCode, tsCode, codeName)
};

struct BlockListItem {
    std::string name;
    // Searched from the front, so when two attributes share an ID the earlier one decides the
    // variable name.
    std::vector<BlockAttrsItem> blockAttrs;
    std::vector<BlockConditionItem> blockCondition;
    int blockHeight = 0;
    std::string autoOrder;
    std::string cmdColor;
    std::string hideBlockTitle;

    PLATFORM_RECORD(BlockListItem, name, blockAttrs, blockCondition, blockHeight, autoOrder, cmdColor, hideBlockTitle)
};

/// A command definition.
struct GCCommand {
    int compAutoOrderLimitHeight = 0;
    // Not what entries are matched against: the loader files each definition under a command ID of
    // its own choosing.
    int id = 0;
    // Must hold at least one block: the loader rejects an empty list before storing the command,
    // because the attribute lookup reads the first block unconditionally.
    std::vector<BlockListItem> blockList;
    std::string cmdPreviewTS;
    std::string cmdPreviewJS;
    std::string fastModifyAttribute;
    std::string isCustomPhraseDesc;
    std::string compAutoOrder;
    std::string name;
    std::string customPhraseDescTS;
    std::string customPhraseDescJS;

    PLATFORM_RECORD(GCCommand, compAutoOrderLimitHeight, id, blockList, cmdPreviewTS, cmdPreviewJS, fastModifyAttribute,
                    isCustomPhraseDesc, compAutoOrder, name, customPhraseDescTS, customPhraseDescJS)
};

}  // namespace Oskelt
