// The editor's own swatch files (JSON), imported into a project's swatch.
#include "fuzztargets.h"
#include "projectloading.h"

VEXLO_FUZZ_TARGET(swatchjson)
{
    FuzzTargets::ensureApplication();
    const FuzzTargets::InputFile input(data, size, QStringLiteral("input.json"));
    FuzzTargets::importSwatch(Project::VexloSwatch, input.url());
    return 0;
}
