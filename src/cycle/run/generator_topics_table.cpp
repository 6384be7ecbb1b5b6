// The topics whose tables the dispatch reads, one line per topic. A new topic is one
// line here; a new generator is one row in its topic's table.
#include "ExChos.h"

#include "CoreAreas.h"
#include "CoreArithmetic.h"
#include "CoreDistributive.h"
#include "CoreFactors.h"
#include "CoreGeometry.h"
#include "CoreIndices.h"
#include "CoreLinEq.h"
#include "CorePercentages.h"
#include "CorePerimeters.h"
#include "CorePythagoras.h"
#include "CoreRatio.h"
#include "CoreRoots.h"
#include "CoreVolumes.h"
#include "Year7Areas.h"
#include "Year7Arithmetic.h"
#include "Year7Decimals.h"
#include "Year7Geometry.h"
#include "Year7Graphs.h"
#include "Year7Perimeters.h"
#include "Year7Roots.h"
#include "Year7Whole.h"
#include "Year7and8Areas.h"
#include "Year7and8Arithmetic.h"
#include "Year7and8Decimals.h"
#include "Year7and8Distributive.h"
#include "Year7and8Factors.h"
#include "Year7and8Geometry.h"
#include "Year7and8Graphs.h"
#include "Year7and8LinEq.h"
#include "Year7and8Percentages.h"
#include "Year7and8Perimeters.h"
#include "Year7and8Polygons.h"
#include "Year7and8Ratio.h"
#include "Year7and8Roots.h"
#include "Year7and8Volumes.h"
#include "Year7and8Whole.h"

namespace ExChos {
namespace {

// Each row ties a layer and a topic name to the address of that topic's entry in its generator
// namespace. A name is unique only within its layer: "Roots" and "Geometry" occur in all three, so
// a topic is identified by layer and name together. The rows stand in layer order, core before
// Year 7 before Year 7-8, and a new row belongs in the block of its layer. It also needs the
// header that declares its address, or it will not compile. As the table is constexpr, it is
// complete before any start-up code runs and cannot be altered later.
constexpr Topic kTopics[] = {
    // Core generators, tried first.
    {Layer::Core, "Roots", &CoreGenerators::Roots},
    {Layer::Core, "Indices", &CoreGenerators::Indices},
    {Layer::Core, "Distributive", &CoreGenerators::Distributive},
    {Layer::Core, "LinEq", &CoreGenerators::LinEq},
    {Layer::Core, "Factors", &CoreGenerators::Factors},
    {Layer::Core, "Geometry", &CoreGenerators::Geometry},
    {Layer::Core, "Percentages", &CoreGenerators::Percentages},
    {Layer::Core, "Ratio", &CoreGenerators::Ratio},
    {Layer::Core, "Perimeters", &CoreGenerators::Perimeters},
    {Layer::Core, "Areas", &CoreGenerators::Areas},
    {Layer::Core, "Volumes", &CoreGenerators::Volumes},
    {Layer::Core, "Arithmetic", &CoreGenerators::Arithmetic},
    {Layer::Core, "Pythagoras", &CoreGenerators::Pythagoras},
    // Year 7 generators (ExChos.Ques7, Ans7, Mult7).
    {Layer::Year7, "Whole", &Year7Generators::Whole},
    {Layer::Year7, "Roots", &Year7Generators::Roots},
    {Layer::Year7, "Decimals", &Year7Generators::Decimals},
    {Layer::Year7, "Geometry", &Year7Generators::Geometry},
    {Layer::Year7, "Perimeters", &Year7Generators::Perimeters},
    {Layer::Year7, "Areas", &Year7Generators::Areas},
    {Layer::Year7, "Graphs", &Year7Generators::Graphs},
    {Layer::Year7, "Arithmetic", &Year7Generators::Arithmetic},
    // Year 7-8 generators (ExChos.Ques7_8, Ans7_8, Mult7_8).
    {Layer::Year7and8, "Whole", &Year7and8Generators::Whole},
    {Layer::Year7and8, "Distributive", &Year7and8Generators::Distributive},
    {Layer::Year7and8, "Factors", &Year7and8Generators::Factors},
    {Layer::Year7and8, "Decimals", &Year7and8Generators::Decimals},
    {Layer::Year7and8, "LinEq", &Year7and8Generators::LinEq},
    {Layer::Year7and8, "Ratio", &Year7and8Generators::Ratio},
    {Layer::Year7and8, "Roots", &Year7and8Generators::Roots},
    {Layer::Year7and8, "Percentages", &Year7and8Generators::Percentages},
    {Layer::Year7and8, "Geometry", &Year7and8Generators::Geometry},
    {Layer::Year7and8, "Polygons", &Year7and8Generators::Polygons},
    {Layer::Year7and8, "Perimeters", &Year7and8Generators::Perimeters},
    {Layer::Year7and8, "Areas", &Year7and8Generators::Areas},
    {Layer::Year7and8, "Volumes", &Year7and8Generators::Volumes},
    {Layer::Year7and8, "Graphs", &Year7and8Generators::Graphs},
    {Layer::Year7and8, "Arithmetic", &Year7and8Generators::Arithmetic},
};

} // namespace

// The one way to reach the table from outside, since kTopics sits in an unnamed namespace. The
// view covers all layers at once; a caller that wants a single layer has to select by the Layer in
// each row.
std::span<const Topic> Topics() {
    // The span takes its length from the array, so adding or removing a row needs no count to be
    // updated. The array has static storage, so the view does not go stale.
    return kTopics;
}

} // namespace ExChos
