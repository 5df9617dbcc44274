#pragma once
// The authoring tool's export of one script. Element 0 of `customCommands` holds the script's
// entries in order; each entry is a list whose element 0 is the command ID and element 1 an object
// from attribute IDs to attribute values. The other fields are carried as they come.

#include <string>
#include <vector>

#include "platform/Json/FieldTable.h"
#include "platform/Json/JsonTree.h"

namespace Oskelt {

struct GCScript {
    std::vector<std::string> sceneObjects;
    std::vector<std::vector<std::vector<Platform::Json>>> customCommands;
    std::vector<std::string> customAttributes;
    std::vector<std::string> modulesCustomAttributes;
    std::vector<std::string> customAttributesCaches;
    std::vector<std::string> modulesCustomAttributesCaches;
    std::vector<std::string> events;
    std::vector<std::string> statusPages;
    std::vector<std::string> statusPagesSelectedIndexs;
    int id = 0;

    PLATFORM_RECORD(GCScript, sceneObjects, customCommands, customAttributes, modulesCustomAttributes,
                    customAttributesCaches, modulesCustomAttributesCaches, events, statusPages,
                    statusPagesSelectedIndexs, id)
};

}  // namespace Oskelt
