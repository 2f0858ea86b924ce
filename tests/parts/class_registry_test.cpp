/*
 * Compares the names that an archive can ask for with the classes that are registered to answer
 * them. The registry maps a class name to a function that makes an empty object, and each listed
 * name is looked up, made and compared with its real type. That catches a name registered for the
 * wrong class.
 */
#include <memory>
#include <sstream>

#include <boost/core/demangle.hpp>
#include <gmock/gmock.h>

#include "access/archive/object.h"

namespace {

// A class that is missing here makes the archive lose its place in every document that holds one.
constexpr const char* kClassNames = R"(
    CObject CMapPtrToPtr CMapStringToPtr CMapWordToPtr CMapPtrToWord CDWordArray CObArray CByteArray CUIntArray
    CPtrArray CStringArray CObList CUnicodeString uiViewBucket_c uiLFConfig_c moLineStyle_c uiLineFontMgr_c uiLayerMgr_c
    moVisualProperties_c gcFCAnalyticData_c gcFCPlane_c gcFCCylinder_c gcFCCone_c gcFCSphere_c gcFCTorus_c
    gcFCEdgeData_c gcFCLine_c gcFCCircle_c gcFCEllipse_c moComponentPropertyHolder moComponentProperty
    moViewerComponentData_c CSolidWorksEntity moDrawing_c moHeader_c su_CStringArray suObList moLogs_c moStamp_c
    moExtObjectList_c moExtObject_c moCStringHandle_c moObjFileDef_c COleItem CRectItem CVisioItem CWordRectItem
    CEditBomItem moLight_c moAmbientLight_c moDirectionLight_c moSpotLight_c moPointLight_c moEyeLight_c
    uiUserModelEnv_c uiSplitterInfo_c moNodeName_c moFolder_c moSketchBitmap_c moSketchBitmapData_c suObArray
    uoTempFaceTessData_c uoBodyPropInfo_c uoTempBodyTessData_c uoTempPartTessData_c uoTempAssemblyWFRData_c
    uoTempAssemblyWFRDataArray_c uoTempAssemblySHDData_c uoTempAssemblySHDDataArray_c uoTempSubAssemblySHDData_c)";

TEST(ClassRegistry, MakesEachOfTheSeventyClasses) {
    const auto& registry = fakemfc::CObjectRegister::GetRegistry();
    std::istringstream names(kClassNames);
    for (std::string name; names >> name;) {
        // Stops the test here, because the lookup below would throw for a missing name.
        ASSERT_TRUE(registry.contains(name)) << name;
        const std::unique_ptr<fakemfc::CObject> object(registry.at(name)());
        // typeid gives the type of the object itself, not of the pointer's class, because it is
        // applied to a polymorphic reference.
        const fakemfc::CObject& made = *object;
        EXPECT_THAT(boost::core::demangle(typeid(made).name()), testing::AnyOf(name, "fakemfc::" + name));
    }
    // The list has 70 names, so a class registered without being listed here fails too.
    EXPECT_EQ(registry.size(), 70U);
}

}  // namespace
