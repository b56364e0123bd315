/*
 * Turns a level file into a live field, or into the errors that kept it from being built, and
 * times the stages on the way. Generators run last, on the instantiated field.
 */
#include "game/scenes/FieldLoad.h"

#include "game/level/LevelGenerator.h"
#include "game/level/LevelParser.h"
#include "game/scenes/FieldTemplate.h"

FieldLoad LoadField(const std::filesystem::path& file) {
    FieldLoad result;
    {
        // The inner braces end the recording before `result` is returned.
        rn::LoadStages::Recording recording(result.stages);
        LevelLoad level = LoadLevelFile(file);
        if (!level.level) {
            result.errors = std::move(level.errors);
        } else {
            {
                rn::StageTimer build("build objects");
                result.field = rn::Instantiate(FieldTemplate(std::move(*level.level)), glm::vec3(0.0f),
                                               glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            }
            // The list is taken before anything is generated, so objects added by GenerateLevel
            // cannot disturb the loop.
            const std::vector<LevelGenerator*> generators =
                result.field ? result.field->GetComponentsInChildren<LevelGenerator>(true)
                             : std::vector<LevelGenerator*>();
            if (!generators.empty()) {
                rn::StageTimer generate("generate");
                for (LevelGenerator* generator : generators) {
                    generator->GenerateLevel();
                }
            }
        }
    }
    return result;
}
