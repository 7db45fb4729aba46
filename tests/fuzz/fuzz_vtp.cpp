// Tileset documents (.vtp), opened as the editor opens them. A document names its tileset image by
// path: the seeds name images by relative paths, which resolve in a folder of tileset images that
// the harness makes and works in (see FuzzTargets::enterTilesetFolder()).
#include "fuzztargets.h"
#include "projectloading.h"

VEXLO_FUZZ_TARGET(vtp)
{
    FuzzTargets::ensureApplication();
    FuzzTargets::enterTilesetFolder();
    const FuzzTargets::InputFile input(data, size, QStringLiteral("input.vtp"));
    FuzzTargets::openProject(Project::TilesetType, input.url());
    return 0;
}
