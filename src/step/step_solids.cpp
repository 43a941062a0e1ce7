/*
 * Writes the data-section lines of two kinds of B-rep solid as text. One is an outline extruded
 * along z between two planes. The other is a ring whose outside is a cylinder of radius R about
 * (c, 0) and whose bore is the outline. Each solid copies a template of fixed entities, shifting
 * every reference by the solid's base and filling named fields. It then appends the
 * outline-dependent entities at ids the template already refers to: four layers of points, cubic
 * B-spline curves and surfaces for the outline's two halves, and the corner points.
 * make_step_outline supplies the formatted coordinates, closing count and signed area these need.
 */
#include "step/step_solids.h"

#include <array>
#include <string_view>
#include <utility>

#include "step/step_frame.h"

namespace pellucor {

namespace {

// One line of a template: "#" and B + k, then the text; k = 0 for a
// continuation line, which has no id. In the text every "#digits" is a
// reference raised by the base, and every "{name}" a field.
struct template_line {
    // The entity's id is the solid's base plus k.
    int k;
    const char* text;
};

// The fixed entities of the extruded solid, in output order.
constexpr template_line extruded_fixed[] = {
    {1, R"( = ADVANCED_BREP_SHAPE_REPRESENTATION ( '{rep}', ( #11, #2), #3 ) ;)"},
    {2, R"( = AXIS2_PLACEMENT_3D ( 'NONE', #4, #6, #5) ;)"},
    {3, R"( =( GEOMETRIC_REPRESENTATION_CONTEXT ( 3 ) GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT ( ( #7 ) ) GLOBAL_UNIT_ASSIGNED_CONTEXT ( ( #10, #77, #8 ) ) REPRESENTATION_CONTEXT ( '', '3D' ) );)"},
    {4, R"( = CARTESIAN_POINT ( 'NONE',  ( 0.0000000000000000000, 0.0000000000000000000, 0.0000000000000000000 ) ) ;)"},
    {5, R"( = DIRECTION ( 'NONE',  ( 1.000000000000000000, 0.0000000000000000000, 0.0000000000000000000 ) ) ;)"},
    {6, R"( = DIRECTION ( 'NONE',  ( 0.0000000000000000000, 0.0000000000000000000, 1.000000000000000000 ) ) ;)"},
    {7, R"( = UNCERTAINTY_MEASURE_WITH_UNIT (LENGTH_MEASURE( 1.000000000000000100E-005 ), #10, 'distance_accuracy_value', 'NONE');)"},
    {8, R"( =( NAMED_UNIT ( * ) SI_UNIT ( $, .STERADIAN. ) SOLID_ANGLE_UNIT ( ) );)"},
    {9, R"( =( NAMED_UNIT ( * ) PLANE_ANGLE_UNIT ( ) SI_UNIT ( $, .RADIAN. ) );)"},
    {10, R"( =( LENGTH_UNIT ( ) NAMED_UNIT ( * ) SI_UNIT ( .MILLI., .METRE. ) );)"},
    {11, R"( = MANIFOLD_SOLID_BREP ( '{solid}', #12 ) ;)"},
    {12, R"( = CLOSED_SHELL ( 'NONE', ( #13, #14, #15, #16 ) ) ;)"},
    {13, R"( = ADVANCED_FACE ( 'NONE', ( #17 ), #45, {side} ) ;)"},
    {14, R"( = ADVANCED_FACE ( 'NONE', ( #46 ), #47, {side} ) ;)"},
    {15, R"( = ADVANCED_FACE ( 'NONE', ( #57 ), #58, .T. ) ;)"},
    {16, R"( = ADVANCED_FACE ( 'NONE', ( #67 ), #68, .F. ) ;)"},
    {17, R"( = FACE_OUTER_BOUND ( 'NONE', #18, {bound} ) ;)"},
    {18, R"( = EDGE_LOOP ( 'NONE', ( #19, #20, #21, #22 ) ) ;)"},
    {19, R"( = ORIENTED_EDGE ( 'NONE', *, *, #23, .F. ) ;)"},
    {20, R"( = ORIENTED_EDGE ( 'NONE', *, *, #24, .T. ) ;)"},
    {21, R"( = ORIENTED_EDGE ( 'NONE', *, *, #25, .T. ) ;)"},
    {22, R"( = ORIENTED_EDGE ( 'NONE', *, *, #26, .F. ) ;)"},
    {23, R"( = EDGE_CURVE ( 'NONE', #27, #28, #29, .T. ) ;)"},
    {24, R"( = EDGE_CURVE ( 'NONE', #27, #30, #31, .T. ) ;)"},
    {25, R"( = EDGE_CURVE ( 'NONE', #30, #32, #33, .T. ) ;)"},
    {26, R"( = EDGE_CURVE ( 'NONE', #28, #32, #34, .T. ) ;)"},
    {27, R"( = VERTEX_POINT ( 'NONE', #35 ) ;)"},
    {28, R"( = VERTEX_POINT ( 'NONE', #36 ) ;)"},
    {30, R"( = VERTEX_POINT ( 'NONE', #37 ) ;)"},
    {31, R"( = LINE ( 'NONE', #39, #38 ) ;)"},
    {32, R"( = VERTEX_POINT ( 'NONE', #40 ) ;)"},
    {34, R"( = LINE ( 'NONE', #43, #42 ) ;)"},
    {38, R"( = VECTOR ( 'NONE', #44, {vec} ) ;)"},
    {41, R"( = DIRECTION ( 'NONE',  ( -0.0000000000000000000, -0.0000000000000000000, -1.000000000000000000 ) ) ;)"},
    {42, R"( = VECTOR ( 'NONE', #41, {vec} ) ;)"},
    {44, R"( = DIRECTION ( 'NONE',  ( -0.0000000000000000000, -0.0000000000000000000, -1.000000000000000000 ) ) ;)"},
    {46, R"( = FACE_OUTER_BOUND ( 'NONE', #48, {bound} ) ;)"},
    {48, R"( = EDGE_LOOP ( 'NONE', ( #49, #50, #51, #52 ) ) ;)"},
    {49, R"( = ORIENTED_EDGE ( 'NONE', *, *, #24, .F. ) ;)"},
    {50, R"( = ORIENTED_EDGE ( 'NONE', *, *, #53, .F. ) ;)"},
    {51, R"( = ORIENTED_EDGE ( 'NONE', *, *, #26, .T. ) ;)"},
    {52, R"( = ORIENTED_EDGE ( 'NONE', *, *, #54, .T. ) ;)"},
    {53, R"( = EDGE_CURVE ( 'NONE', #28, #27, #55, .T. ) ;)"},
    {54, R"( = EDGE_CURVE ( 'NONE', #32, #30, #56, .T. ) ;)"},
    {57, R"( = FACE_OUTER_BOUND ( 'NONE', #59, {bound} ) ;)"},
    {58, R"( = PLANE ( 'NONE',  #60 ) ;)"},
    {59, R"( = EDGE_LOOP ( 'NONE', ( #62, #63 ) ) ;)"},
    {60, R"( = AXIS2_PLACEMENT_3D ( 'NONE', #64, #66, #65 ) ;)"},
    {62, R"( = ORIENTED_EDGE ( 'NONE', *, *, #53, .T. ) ;)"},
    {63, R"( = ORIENTED_EDGE ( 'NONE', *, *, #23, .T. ) ;)"},
    {65, R"( = DIRECTION ( 'NONE',  ( 1.000000000000000000, 0.0000000000000000000, -0.0000000000000000000 ) ) ;)"},
    {66, R"( = DIRECTION ( 'NONE',  ( 0.0000000000000000000, 0.0000000000000000000, 1.000000000000000000 ) ) ;)"},
    {67, R"( = FACE_OUTER_BOUND ( 'NONE', #69, {bound} ) ;)"},
    {68, R"( = PLANE ( 'NONE',  #70 ) ;)"},
    {69, R"( = EDGE_LOOP ( 'NONE', ( #71, #72 ) ) ;)"},
    {70, R"( = AXIS2_PLACEMENT_3D ( 'NONE', #73, #75, #74 ) ;)"},
    {71, R"( = ORIENTED_EDGE ( 'NONE', *, *, #54, .F. ) ;)"},
    {72, R"( = ORIENTED_EDGE ( 'NONE', *, *, #25, .F. ) ;)"},
    {74, R"( = DIRECTION ( 'NONE',  ( 1.000000000000000000, 0.0000000000000000000, -0.0000000000000000000 ) ) ;)"},
    {75, R"( = DIRECTION ( 'NONE',  ( 0.0000000000000000000, 0.0000000000000000000, 1.000000000000000000 ) ) ;)"},
    {76, R"( = DIMENSIONAL_EXPONENTS(0.,0.,0.,0.,0.,0.,0.);)"},
    {77, R"( = (CONVERSION_BASED_UNIT('degree',#78))"},
    {0, R"(NAMED_UNIT(#76))"},
    {0, R"(PLANE_ANGLE_UNIT())"},
    {0, R"();)"},
    {78, R"( = PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(0.01745329252),#9);)"},
    {79, R"( = SHAPE_DEFINITION_REPRESENTATION(#80,#81);)"},
    {80, R"( = PRODUCT_DEFINITION_SHAPE('',$,#83);)"},
    {81, R"( = SHAPE_REPRESENTATION('',(#2),#3);)"},
    {82, R"( = PRODUCT_DEFINITION_CONTEXT('part definition',#87,'design');)"},
    {83, R"( = PRODUCT_DEFINITION('{def_id}','{def_desc}',#84,#82);)"},
    {84, R"( = PRODUCT_DEFINITION_FORMATION('',$,#89);)"},
    {85, R"( = PRODUCT_RELATED_PRODUCT_CATEGORY('{prod_id}','{prod_name}',(#89));)"},
    {86, R"( = APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2009,#87);)"},
    {87, R"( = APPLICATION_CONTEXT('Core Data for Automotive Mechanical Design Process');)"},
    {88, R"( = PRODUCT_CONTEXT('part definition',#87,'mechanical');)"},
    {89, R"( = PRODUCT('{prod_id}','{prod_name}','STEP AP203',(#88));)"},
    {90, R"( = SHAPE_REPRESENTATION_RELATIONSHIP('SRR','None',#81,#1);)"},
};

// The fixed block of the ring, in output order.
constexpr template_line ring_fixed[] = {
    {1, R"( = APPLICATION_PROTOCOL_DEFINITION ( 'international standard', 'automotive_design', 2009, #9 ) ;)"},
    {2, R"( = PRODUCT_RELATED_PRODUCT_CATEGORY ( '{cat} ', '{cat}', ( #8 ) ) ;)"},
    {3, R"( = SHAPE_DEFINITION_REPRESENTATION ( #4, #10 ) ;)"},
    {4, R"( = PRODUCT_DEFINITION_SHAPE ( 'NONE', 'NONE',  #5 ) ;)"},
    {5, R"( = PRODUCT_DEFINITION ( '{def_id}', '{def_name}', #6, {pdc} ) ;)"},
    {6, R"( = PRODUCT_DEFINITION_FORMATION( '', $, #8) ;)"},
    {7, R"( = PRODUCT_CONTEXT ( 'part definition', #9, 'mechanical' ) ;)"},
    {8, R"( = PRODUCT ( '{prod_id}', '{prod_name}', 'STEP AP203', ( #7 ) ) ;)"},
    {9, R"( = APPLICATION_CONTEXT ( 'Core Data for Automotive Mechanical Design Process' ) ;)"},
    {10, R"( = ADVANCED_BREP_SHAPE_REPRESENTATION ( '{rep}', ( #20, #11 ), #12 ) ;)"},
    {11, R"( = AXIS2_PLACEMENT_3D ( 'NONE', #13, #14, #15 ) ;)"},
    {12, R"( = ( GEOMETRIC_REPRESENTATION_CONTEXT ( 3 ) GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT ( ( #16 ) ) GLOBAL_UNIT_ASSIGNED_CONTEXT ( ( #19, #18, #17 ) ) REPRESENTATION_CONTEXT ( 'NONE', 'WORKASPACE' ) );)"},
    {13, R"( = CARTESIAN_POINT ( 'NONE',  ( 0, 0, 0 ) ) ;)"},
    {14, R"( = DIRECTION ( 'NONE',  ( 0.0000000000000000000, 0.0000000000000000000, 1.000000000000000000 ) ) ;)"},
    {15, R"( = DIRECTION ( 'NONE',  ( 1.000000000000000000, 0.0000000000000000000, 0.0000000000000000000 ) ) ;)"},
    {16, R"( = UNCERTAINTY_MEASURE_WITH_UNIT (LENGTH_MEASURE( 1.000000000000000100E-005 ), #19, 'distance_accuracy_value', 'NONE');)"},
    {17, R"( = ( NAMED_UNIT ( * ) SI_UNIT ( $, .STERADIAN. ) SOLID_ANGLE_UNIT ( ) );)"},
    {18, R"( = ( NAMED_UNIT ( * ) PLANE_ANGLE_UNIT ( ) SI_UNIT ( $, .RADIAN. ) );)"},
    {19, R"( = ( LENGTH_UNIT ( ) NAMED_UNIT ( * ) SI_UNIT ( .MILLI., .METRE. ) );)"},
    {20, R"( = MANIFOLD_SOLID_BREP ( 'Outer rotor', #21 ) ;)"},
    {21, R"( = CLOSED_SHELL ( 'NONE', ( #22, #23, #24, #25, #26, #27 ) ) ;)"},
    {22, R"( = ADVANCED_FACE ( 'NONE', ( #28 ), #64, .T. ) ;)"},
    {23, R"( = ADVANCED_FACE ( 'NONE', ( #69 ), #87, .T. ) ;)"},
    {24, R"( = ADVANCED_FACE ( 'NONE', ( #92, #104 ), #108, .F. ) ;)"},
    {25, R"( = ADVANCED_FACE ( 'NONE', ( #113, #123 ), #127, .T. ) ;)"},
    {26, R"( = ADVANCED_FACE ( 'NONE', ( #132 ), #157, .T. ) ;)"},
    {27, R"( = ADVANCED_FACE ( 'NONE', ( #151 ), #150, .T. ) ;)"},
    {28, R"( = FACE_OUTER_BOUND ( 'NONE', #29, .T. ) ;)"},
    {29, R"( = EDGE_LOOP ( 'NONE', ( #30, #31, #32, #33 ) ) ;)"},
    {30, R"( = ORIENTED_EDGE ( 'NONE', *, *, #34, .T. ) ;)"},
    {31, R"( = ORIENTED_EDGE ( 'NONE', *, *, #35, .T. ) ;)"},
    {32, R"( = ORIENTED_EDGE ( 'NONE', *, *, #36, .F. ) ;)"},
    {33, R"( = ORIENTED_EDGE ( 'NONE', *, *, #37, .F. ) ;)"},
    {34, R"( = EDGE_CURVE ( 'NONE', #38, #39, #40, .T. ) ;)"},
    {35, R"( = EDGE_CURVE ( 'NONE', #39, #41, #42, .T. ) ;)"},
    {36, R"( = EDGE_CURVE ( 'NONE', #43, #41, #44, .T. ) ;)"},
    {37, R"( = EDGE_CURVE ( 'NONE', #38, #43, #45, .T. ) ;)"},
    {38, R"( = VERTEX_POINT ( 'NONE', #46 ) ;)"},
    {39, R"( = VERTEX_POINT ( 'NONE', #47 ) ;)"},
    {40, R"( = CIRCLE ( 'NONE', #48, {R} ) ;)"},
    {41, R"( = VERTEX_POINT ( 'NONE', #49 ) ;)"},
    {42, R"( = LINE ( 'NONE', #50, #51 ) ;)"},
    {43, R"( = VERTEX_POINT ( 'NONE', #52 ) ;)"},
    {44, R"( = CIRCLE ( 'NONE', #53, {R} ) ;)"},
    {45, R"( = LINE ( 'NONE', #54, #55 ) ;)"},
    {48, R"( = AXIS2_PLACEMENT_3D ( 'NONE', #56, #57, #58 ) ;)"},
    {51, R"( = VECTOR ( 'NONE', #59, 1000.000000000000000 ) ;)"},
    {53, R"( = AXIS2_PLACEMENT_3D ( 'NONE', #60, #61, #62 ) ;)"},
    {55, R"( = VECTOR ( 'NONE', #63, 1000.000000000000000 ) ;)"},
    {56, R"( = CARTESIAN_POINT ( 'NONE',  ( {c}, 0.0000000000000000000, 0.0000000000000000000 ) ) ;)"},
    {57, R"( = DIRECTION ( 'NONE',  ( 0.0000000000000000000, 0.0000000000000000000, 1.000000000000000000 ) ) ;)"},
    {58, R"( = DIRECTION ( 'NONE',  ( 1.000000000000000000, 0.0000000000000000000, 0.0000000000000000000 ) ) ;)"},
    {59, R"( = DIRECTION ( 'NONE',  ( 0.0000000000000000000, 0.0000000000000000000, 1.000000000000000000 ) ) ;)"},
    {60, R"( = CARTESIAN_POINT ( 'NONE',  ( {c}, 0.0000000000000000000, {h} ) ) ;)"},
    {61, R"( = DIRECTION ( 'NONE',  ( 0.0000000000000000000, 0.0000000000000000000, 1.000000000000000000 ) ) ;)"},
    {62, R"( = DIRECTION ( 'NONE',  ( 1.000000000000000000, 0.0000000000000000000, 0.0000000000000000000 ) ) ;)"},
    {63, R"( = DIRECTION ( 'NONE',  ( 0.0000000000000000000, 0.0000000000000000000, 1.000000000000000000 ) ) ;)"},
    {64, R"( = CYLINDRICAL_SURFACE ( 'NONE', #65, {R} ) ;)"},
    {65, R"( = AXIS2_PLACEMENT_3D ( 'NONE', #66, #67, #68 ) ;)"},
    {66, R"( = CARTESIAN_POINT ( 'NONE',  ( {c}, 0.0000000000000000000, 0.0000000000000000000 ) ) ;)"},
    {67, R"( = DIRECTION ( 'NONE',  ( 0.0000000000000000000, 0.0000000000000000000, 1.000000000000000000 ) ) ;)"},
    {68, R"( = DIRECTION ( 'NONE',  ( 1.000000000000000000, 0.0000000000000000000, 0.0000000000000000000 ) ) ;)"},
    {69, R"( = FACE_OUTER_BOUND ( 'NONE', #70, .T. ) ;)"},
    {70, R"( = EDGE_LOOP ( 'NONE', ( #71, #72, #73, #74 ) ) ;)"},
    {71, R"( = ORIENTED_EDGE ( 'NONE', *, *, #35, .F. ) ;)"},
    {72, R"( = ORIENTED_EDGE ( 'NONE', *, *, #75, .T. ) ;)"},
    {73, R"( = ORIENTED_EDGE ( 'NONE', *, *, #37, .T. ) ;)"},
    {74, R"( = ORIENTED_EDGE ( 'NONE', *, *, #76, .F. ) ;)"},
    {75, R"( = EDGE_CURVE ( 'NONE', #39, #38, #77, .T. ) ;)"},
    {76, R"( = EDGE_CURVE ( 'NONE', #41, #43, #78, .T. ) ;)"},
    {77, R"( = CIRCLE ( 'NONE', #79, {R} ) ;)"},
    {78, R"( = CIRCLE ( 'NONE', #80, {R} ) ;)"},
    {79, R"( = AXIS2_PLACEMENT_3D ( 'NONE', #81, #82, #83 ) ;)"},
    {80, R"( = AXIS2_PLACEMENT_3D ( 'NONE', #84, #85, #86 ) ;)"},
    {81, R"( = CARTESIAN_POINT ( 'NONE',  ( {c}, 0.0000000000000000000, 0.0000000000000000000 ) ) ;)"},
    {82, R"( = DIRECTION ( 'NONE',  ( 0.0000000000000000000, 0.0000000000000000000, 1.000000000000000000 ) ) ;)"},
    {83, R"( = DIRECTION ( 'NONE',  ( 1.000000000000000000, 0.0000000000000000000, 0.0000000000000000000 ) ) ;)"},
    {84, R"( = CARTESIAN_POINT ( 'NONE',  ( {c}, 0.0000000000000000000, {h} ) ) ;)"},
    {85, R"( = DIRECTION ( 'NONE',  ( 0.0000000000000000000, 0.0000000000000000000, 1.000000000000000000 ) ) ;)"},
    {86, R"( = DIRECTION ( 'NONE',  ( 1.000000000000000000, 0.0000000000000000000, 0.0000000000000000000 ) ) ;)"},
    {87, R"( = CYLINDRICAL_SURFACE ( 'NONE', #88, {R} ) ;)"},
    {88, R"( = AXIS2_PLACEMENT_3D ( 'NONE', #89, #90, #91 ) ;)"},
    {89, R"( = CARTESIAN_POINT ( 'NONE',  ( {c}, 0.0000000000000000000, 0.0000000000000000000 ) ) ;)"},
    {90, R"( = DIRECTION ( 'NONE',  ( 0.0000000000000000000, 0.0000000000000000000, 1.000000000000000000 ) ) ;)"},
    {91, R"( = DIRECTION ( 'NONE',  ( 1.000000000000000000, 0.0000000000000000000, 0.0000000000000000000 ) ) ;)"},
    {92, R"( = FACE_BOUND ( 'NONE', #93, .T. ) ;)"},
    {93, R"( = EDGE_LOOP ( 'NONE', ( #94, #95 ) ) ;)"},
    {94, R"( = ORIENTED_EDGE ( 'NONE', *, *, #118, .T. ) ;)"},
    {95, R"( = ORIENTED_EDGE ( 'NONE', *, *, #117, .T. ) ;)"},
    {96, R"( = EDGE_CURVE ( 'NONE', #98, #99, #100, .T. ) ;)"},
    {97, R"( = EDGE_CURVE ( 'NONE', #99, #98, #101, .T. ) ;)"},
    {98, R"( = VERTEX_POINT ( 'NONE', #102 ) ;)"},
    {99, R"( = VERTEX_POINT ( 'NONE', #103 ) ;)"},
    {104, R"( = FACE_OUTER_BOUND ( 'NONE', #105, .T. ) ;)"},
    {105, R"( = EDGE_LOOP ( 'NONE', ( #106, #107 ) ) ;)"},
    {106, R"( = ORIENTED_EDGE ( 'NONE', *, *, #34, .F. ) ;)"},
    {107, R"( = ORIENTED_EDGE ( 'NONE', *, *, #75, .F. ) ;)"},
    {108, R"( = PLANE ( 'NONE',  #109 ) ;)"},
    {109, R"( = AXIS2_PLACEMENT_3D ( 'NONE', #110, #111, #112 ) ;)"},
    {110, R"( = CARTESIAN_POINT ( 'NONE',  ( {c}, 0.0000000000000000000, 0.0000000000000000000 ) ) ;)"},
    {111, R"( = DIRECTION ( 'NONE',  ( 0.0000000000000000000, 0.0000000000000000000, 1.000000000000000000 ) ) ;)"},
    {112, R"( = DIRECTION ( 'NONE',  ( 1.000000000000000000, 0.0000000000000000000, -0.0000000000000000000 ) ) ;)"},
    {113, R"( = FACE_BOUND ( 'NONE', #114, .T. ) ;)"},
    {114, R"( = EDGE_LOOP ( 'NONE', ( #115, #116 ) ) ;)"},
    {115, R"( = ORIENTED_EDGE ( 'NONE', *, *, #97, .F. ) ;)"},
    {116, R"( = ORIENTED_EDGE ( 'NONE', *, *, #96, .F. ) ;)"},
    {117, R"( = EDGE_CURVE ( 'NONE', #120, #119, #122, .T. ) ;)"},
    {118, R"( = EDGE_CURVE ( 'NONE', #119, #120, #121, .T. ) ;)"},
    {119, R"( = VERTEX_POINT ( 'NONE', #142 ) ;)"},
    {120, R"( = VERTEX_POINT ( 'NONE', #145 ) ;)"},
    {123, R"( = FACE_OUTER_BOUND ( 'NONE', #124, .T. ) ;)"},
    {124, R"( = EDGE_LOOP ( 'NONE', ( #125, #126 ) ) ;)"},
    {125, R"( = ORIENTED_EDGE ( 'NONE', *, *, #36, .T. ) ;)"},
    {126, R"( = ORIENTED_EDGE ( 'NONE', *, *, #76, .T. ) ;)"},
    {127, R"( = PLANE ( 'NONE',  #128 ) ;)"},
    {128, R"( = AXIS2_PLACEMENT_3D ( 'NONE', #129, #130, #131 ) ;)"},
    {129, R"( = CARTESIAN_POINT ( 'NONE',  ( {c}, 0.0000000000000000000, {h} ) ) ;)"},
    {130, R"( = DIRECTION ( 'NONE',  ( 0.0000000000000000000, 0.0000000000000000000, 1.000000000000000000 ) ) ;)"},
    {131, R"( = DIRECTION ( 'NONE',  ( 1.000000000000000000, 0.0000000000000000000, -0.0000000000000000000 ) ) ;)"},
    {132, R"( = FACE_OUTER_BOUND ( 'NONE', #133, .T. ) ;)"},
    {133, R"( = EDGE_LOOP ( 'NONE', ( #134, #135, #136, #137 ) ) ;)"},
    {134, R"( = ORIENTED_EDGE ( 'NONE', *, *, #97, .T. ) ;)"},
    {135, R"( = ORIENTED_EDGE ( 'NONE', *, *, #138, .T. ) ;)"},
    {136, R"( = ORIENTED_EDGE ( 'NONE', *, *, #117, .F. ) ;)"},
    {137, R"( = ORIENTED_EDGE ( 'NONE', *, *, #139, .F. ) ;)"},
    {138, R"( = EDGE_CURVE ( 'NONE', #98, #119, #140, .T. ) ;)"},
    {139, R"( = EDGE_CURVE ( 'NONE', #99, #120, #141, .T. ) ;)"},
    {140, R"( = LINE ( 'NONE', #143, #144 ) ;)"},
    {141, R"( = LINE ( 'NONE', #146, #147 ) ;)"},
    {144, R"( = VECTOR ( 'NONE', #148, 1000.000000000000000 ) ;)"},
    {147, R"( = VECTOR ( 'NONE', #149, 1000.000000000000000 ) ;)"},
    {148, R"( = DIRECTION ( 'NONE',  ( -0.0000000000000000000, -0.0000000000000000000, -1.000000000000000000 ) ) ;)"},
    {149, R"( = DIRECTION ( 'NONE',  ( -0.0000000000000000000, -0.0000000000000000000, -1.000000000000000000 ) ) ;)"},
    {151, R"( = FACE_OUTER_BOUND ( 'NONE', #152, .T. ) ;)"},
    {152, R"( = EDGE_LOOP ( 'NONE', ( #153, #154, #155, #156 ) ) ;)"},
    {153, R"( = ORIENTED_EDGE ( 'NONE', *, *, #96, .T. ) ;)"},
    {154, R"( = ORIENTED_EDGE ( 'NONE', *, *, #139, .T. ) ;)"},
    {155, R"( = ORIENTED_EDGE ( 'NONE', *, *, #118, .F. ) ;)"},
    {156, R"( = ORIENTED_EDGE ( 'NONE', *, *, #138, .F. ) ;)"},
};

// The ring's vertex and line points.
constexpr template_line ring_points[] = {
    {46, R"( = CARTESIAN_POINT ( 'NONE',  ( {c+R}, 0, 0 ) ) ;)"},
    {47, R"( = CARTESIAN_POINT ( 'NONE',  ( {c-R}, 0, 0 ) ) ;)"},
    {49, R"( = CARTESIAN_POINT ( 'NONE',  ( {c-R}, 0, {h} ) ) ;)"},
    {50, R"( = CARTESIAN_POINT ( 'NONE',  ( {c-R}, 0, 0 ) ) ;)"},
    {52, R"( = CARTESIAN_POINT ( 'NONE',  ( {c+R}, 0, {h} ) ) ;)"},
    {54, R"( = CARTESIAN_POINT ( 'NONE',  ( {c+R}, 0, 0 ) ) ;)"},
    {102, R"( = CARTESIAN_POINT ( 'NONE',  ( {x0}, {y0}, {h} ) ) ;)"},
    {103, R"( = CARTESIAN_POINT ( 'NONE',  ( {xm}, {ym}, {h} ) ) ;)"},
    {142, R"( = CARTESIAN_POINT ( 'NONE',  ( {x0}, {y0}, 0 ) ) ;)"},
    {143, R"( = CARTESIAN_POINT ( 'NONE',  ( {x0}, {y0}, {h} ) ) ;)"},
    {145, R"( = CARTESIAN_POINT ( 'NONE',  ( {xm}, {ym}, 0 ) ) ;)"},
    {146, R"( = CARTESIAN_POINT ( 'NONE',  ( {xm}, {ym}, {h} ) ) ;)"},
};

using field_list = std::vector<std::pair<std::string_view, std::string>>;

// For example, base 1000000 and offset 29 give "#1000029".
std::string id_text(std::int64_t id) { return "#" + std::to_string(id); }

// Copies the text, rewriting each # followed by digits as the base-shifted id and each {name} as
// the value of every field with that name. A name with no field leaves nothing. For example, base
// 1000000 turns "( #11, #2)" into "( #1000011, #1000002)".
std::string render(const char* text, std::int64_t base, const field_list& fields)
{
    std::string out;
    for (const char* p = text; *p;) {
        // A # with no digit after it is copied like any other character.
        if (*p == '#' && p[1] >= '0' && p[1] <= '9') {
            std::int64_t k = 0;
            for (++p; *p >= '0' && *p <= '9'; ++p)
                k = 10 * k + (*p - '0');
            out += id_text(base + k);
        } else if (*p == '{') {
            const char* end = p + 1;
            // The scan for } has no other stop, so each { in a template needs its closing }.
            while (*end != '}')
                ++end;
            const std::string_view name(p + 1, static_cast<std::size_t>(end - p - 1));
            // Names compare whole, so "c" never matches "c+R".
            for (const auto& [field, value] : fields)
                if (field == name)
                    out += value;
            p = end + 1;
        } else {
            out += *p++;
        }
    }
    return out;
}

template <std::size_t n>
void append_template(std::vector<std::string>& lines, const template_line (&table)[n], std::int64_t base,
                     const field_list& fields)
{
    for (const template_line& t : table)
        lines.push_back((t.k ? id_text(base + t.k) : std::string()) + render(t.text, base, fields));
}

std::string point_line(std::int64_t id, const std::string& x, const std::string& y, const std::string& z)
{
    // The coordinates arrive as texts, so the caller chooses their number format.
    return id_text(id) + " = CARTESIAN_POINT ( 'NONE',  ( " + x + ", " + y + ", " + z + " ) ) ;";
}

// The q - 1 knots of a half of q steps: (0.5·j)/q, plus 0.5 on the first half.
std::string knot_list(int q, bool first_half, char separator)
{
    std::string out;
    for (int j = 0; j <= q - 2; ++j) {
        // For example, on a first half with q = 4, j = 0, 1, 2 give 0, 0.125 and 0.25, raised to
        // 0.5, 0.625 and 0.75. A second half with q = 5 gives 0, 0.1, 0.2 and 0.3. The six-point
        // minimum keeps every half at q ≥ 3.
        double v = (0.5 * j) / q;
        if (first_half)
            v = v + 0.5;
        if (j > 0)
            out += ", ";
        out += format_step_number(v, separator);
    }
    return out;
}

// "4, " then q - 3 times "1, " then "4": a cubic clamped at both ends.
std::string multiplicities(int q)
{
    // The multiplicities add up to q + 5, the knot count of a cubic with q + 1 control points, and
    // their q - 1 entries match the q - 1 values of knot_list. For example, q = 5 gives "( 4, 1,
    // 1, 4 )", and q = 3 gives "( 4, 4 )".
    std::string out = "( 4, ";
    for (int j = 0; j < q - 3; ++j)
        out += "1, ";
    return out + "4 )";
}

std::string joined_refs(const std::vector<std::int64_t>& ids)
{
    std::string out;
    for (std::size_t j = 0; j < ids.size(); ++j) {
        if (j > 0)
            out += ", ";
        out += id_text(ids[j]);
    }
    return out;
}

std::string curve_line(std::int64_t id, const std::vector<std::int64_t>& points, int q, const std::string& knots)
{
    // Writes a degree-3 curve, not closed and not self-intersecting (.F., .F.), whose control
    // points are the given ids in order.
    return id_text(id) + " = B_SPLINE_CURVE_WITH_KNOTS ( 'NONE', 3, ( " + joined_refs(points) +
           " ), .UNSPECIFIED., .F., .F., " + multiplicities(q) + ", ( " + knots + "), .UNSPECIFIED. ) ;";
}

// Rows of four control points, the top layer first.
void append_surface(std::vector<std::string>& lines, std::int64_t id,
                    const std::vector<std::array<std::int64_t, 4>>& rows, int q, const std::string& knots)
{
    // Each row is one outline point through the four layers. The u direction follows the outline
    // with the curve's knots, and the v direction crosses the height as a single cubic span:
    // multiplicities ( 4, 4 ) over knots ( 0, 1 ).
    lines.push_back(id_text(id) + " = B_SPLINE_SURFACE_WITH_KNOTS ( 'NONE', 3, 3, (");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        std::string line = " ( " + id_text(row[0]) + ", " + id_text(row[1]) + ", " + id_text(row[2]) + ", " +
                           id_text(row[3]) + " )";
        // The last row ends the control-point list with " )," instead of a comma.
        lines.push_back(line + (r + 1 < rows.size() ? "," : " ),"));
    }
    // Degree 3 in both directions. The three .F. flags mark the surface as not closed in u, not
    // closed in v and not self-intersecting.
    lines.emplace_back(" .UNSPECIFIED., .F., .F., .F.,");
    lines.push_back(" " + multiplicities(q) + ",");
    lines.emplace_back(" ( 4, 4 ),");
    lines.push_back(" ( " + knots + "),");
    lines.emplace_back(" ( 0, 1 ),");
    lines.emplace_back(" .UNSPECIFIED. ) ;");
}

// Layer k of four: z0 + (k·h)/3, the product first.
std::string layer_z_text(double z0, double h, int k, char separator)
{
    // Layer 0 is the bottom and layer 3 the top. For example, z0 = -5 and h = 5 give layers at -5,
    // -3.333…, -1.666… and 0.
    return format_step_number(z0 + (k * h) / 3, separator);
}

} // namespace

// The result is signed: positive when the points run counter-clockwise with x right and y up. For
// example, (0,0), (1,0), (1,1), (0,1) sum to 0 + 1 + 1 + 0 = 2 and give 1, while the reverse order
// gives -1.
double shoelace_area(const std::vector<double>& x, const std::vector<double>& y, int count)
{
    double twice = 0;
    for (int i = 0; i < count; ++i) {
        // The last point pairs with point 0 so the polygon closes. count must not exceed the size
        // of either array.
        const int j = i + 1 < count ? i + 1 : 0;
        twice += x[i] * y[j] - x[j] * y[i];
    }
    return twice / 2;
}

step_outline make_step_outline(const std::vector<double>& x, const std::vector<double>& y, int written,
                               int closing, char decimal_separator)
{
    step_outline o;
    o.x.reserve(static_cast<std::size_t>(written));
    o.y.reserve(static_cast<std::size_t>(written));
    // All written points are formatted, but the area uses only the first closing ones. For
    // example, a port outline with last 40 writes 41 points and leaves the stored copy of point 0
    // out of the area.
    for (int i = 0; i < written; ++i)
        o.x.push_back(format_step_number(x[i], decimal_separator));
    for (int i = 0; i < written; ++i)
        o.y.push_back(format_step_number(y[i], decimal_separator));
    o.closing = closing;
    o.area = shoelace_area(x, y, closing);
    return o;
}

void append_extruded_solid(std::vector<std::string>& lines, const extruded_solid& s, char separator)
{
    const step_outline& o = *s.outline;
    const std::int64_t b = s.base;
    const int n = o.closing;
    // l, the written count, sets the stride of the point block, while the curves only reach
    // indices up to n.
    const int l = static_cast<int>(o.x.size());
    // The closing count splits into halves h = n/2 and m = n - h. For example, n = 9 gives h = 4
    // and m = 5.
    const int h = n / 2;
    const int m = n - h;
    // The sign of the area sets the side faces' sense and the bound orientation. A clockwise
    // outline gets side .T. and bound .F., and a counter-clockwise one the reverse.
    const bool clockwise = o.area < 0;

    // bound applies to all four face bounds, the two side faces and the two planes, and side to
    // the two B-spline faces. Every name passes through step_string, while vec is already a number
    // text.
    append_template(lines, extruded_fixed, b,
                    {{"rep", step_string(s.representation_name)},
                     {"solid", step_string(s.solid_name)},
                     {"side", clockwise ? ".T." : ".F."},
                     {"bound", clockwise ? ".F." : ".T."},
                     {"vec", s.vector_text},
                     {"def_id", step_string(s.definition_id)},
                     {"def_desc", step_string(s.definition_description)},
                     {"prod_id", step_string(s.product_id)},
                     {"prod_name", step_string(s.product_name)}});

    // Point i of layer k takes id b + 91 + k·l + i. For example, l = 7 puts layer 0 at b + 91 .. b
    // + 97 and layer 3 at b + 112 .. b + 118, right after the template's last id, b + 90.
    auto p = [&](int k, int i) { return b + 91 + static_cast<std::int64_t>(k) * l + i; };
    for (int k = 0; k < 4; ++k) {
        // Layer heights come from z0 and height, not from the top and bottom texts, so the caller
        // must make layer 3 and layer 0 agree with those texts.
        const std::string z = layer_z_text(s.z0, s.height, k, separator);
        for (int i = 0; i < l; ++i)
            lines.push_back(point_line(p(k, i), o.x[i], o.y[i], z));
    }

    // The second half closes through point 0 (index n stands for it).
    auto q = [&](int i) { return i < n ? i : 0; };
    std::vector<int> first, second;
    // For example, with n = 9 the first half takes points 0 .. 4, five control points for q = 4.
    // The second takes 4 .. 8 and then 0, six for q = 5. The halves share point h, and the second
    // ends where the first begins.
    for (int i = 0; i <= h; ++i)
        first.push_back(i);
    for (int i = h; i <= n; ++i)
        second.push_back(q(i));
    auto layer_refs = [&](const std::vector<int>& idx, int k) {
        std::vector<std::int64_t> ids;
        for (int i : idx)
            ids.push_back(p(k, i));
        return ids;
    };
    auto rows = [&](const std::vector<int>& idx) {
        std::vector<std::array<std::int64_t, 4>> r;
        for (int i : idx)
            r.push_back({p(3, i), p(2, i), p(1, i), p(0, i)});
        return r;
    };
    // Each half's knots go to both its curves and its surface, so the edges and the faces they
    // bound share one parameterisation.
    const std::string first_knots = knot_list(h, true, separator);
    const std::string second_knots = knot_list(m, false, separator);
    // Curves b + 29 and b + 55 lie on the top layer and b + 33 and b + 56 on the bottom one. The
    // template's edges b + 23, b + 53, b + 25 and b + 54 run along them. Surfaces b + 45 and b +
    // 47 carry the side faces b + 13 and b + 14.
    lines.push_back(curve_line(b + 29, layer_refs(first, 3), h, first_knots));
    lines.push_back(curve_line(b + 33, layer_refs(first, 0), h, first_knots));
    append_surface(lines, b + 45, rows(first), h, first_knots);
    append_surface(lines, b + 47, rows(second), m, second_knots);
    lines.push_back(curve_line(b + 55, layer_refs(second, 3), m, second_knots));
    lines.push_back(curve_line(b + 56, layer_refs(second, 0), m, second_knots));

    const std::string& top = s.top_z_text;
    const std::string& bottom = s.bottom_z_text;
    // Points 35 and 36 are the top ends of the first half (points 0 and h), and 37 and 40 its
    // bottom ends. Points 39 and 43 are the top starts of the two vertical lines. Points 64 and 73
    // are the origins of the top and bottom planes.
    const std::pair<int, std::array<const std::string*, 3>> vertices[] = {
        {35, {&o.x[0], &o.y[0], &top}},    {36, {&o.x[h], &o.y[h], &top}},  {37, {&o.x[0], &o.y[0], &bottom}},
        {39, {&o.x[0], &o.y[0], &top}},    {40, {&o.x[h], &o.y[h], &bottom}}, {43, {&o.x[h], &o.y[h], &top}},
        {64, {&o.x[0], &o.y[0], &top}},    {73, {&o.x[0], &o.y[0], &bottom}}};
    for (const auto& [k, xyz] : vertices)
        lines.push_back(point_line(b + k, *xyz[0], *xyz[1], *xyz[2]));
}

void append_ring_solid(std::vector<std::string>& lines, const ring_solid& r, char separator)
{
    const step_outline& o = *r.bore;
    const std::int64_t b = r.base;
    const int n = o.closing;
    // m = n/2 splits the bore. For example, n = 9 gives a first half 0 .. 4 of 4 steps and a
    // second half 4 .. 8 then 0 of 5 steps.
    const int m = n / 2;
    const double c = r.ring_centre_x;
    const double radius = r.ring_radius;
    const std::string h = format_step_number(r.height, separator);
    // The degree unit and the context come after the point block, which holds 4·n ids from b +
    // 158. For example, n = 100 and b = 1000000 put the points at 1000158 .. 1000557, the degree
    // unit at 1000558 .. 1000560 and the context at 1000561.
    const std::int64_t degree = b + 158 + 4 * static_cast<std::int64_t>(n);
    const std::int64_t context_id = degree + 3;

    // pdc is the only field that holds an id, made here because the context id moves with n.
    append_template(lines, ring_fixed, b,
                    {{"cat", step_string(r.category_name)},
                     {"def_id", step_string(r.definition_id)},
                     {"def_name", step_string(r.definition_name)},
                     {"prod_id", step_string(r.product_id)},
                     {"prod_name", step_string(r.product_name)},
                     {"rep", step_string(r.representation_name)},
                     {"pdc", id_text(context_id)},
                     {"R", format_step_number(radius, separator)},
                     {"c", format_step_number(c, separator)},
                     {"h", h}});

    // Point i of layer k has id b + 158 + k·n + i. The stride is the closing count n, which equals
    // the written count for the bore that outer_rotor builds.
    auto id = [&](int i, int k) { return b + 158 + static_cast<std::int64_t>(k) * n + i; };
    for (int k = 0; k < 4; ++k) {
        // The ring always starts at z = 0, so layer 3 sits at its height h.
        const std::string z = layer_z_text(0, r.height, k, separator);
        for (int i = 0; i < n; ++i)
            lines.push_back(point_line(id(i, k), o.x[i], o.y[i], z));
    }

    // The degree unit is written here rather than in ring_fixed because its ids move with n. Its
    // measure refers to the radian unit at b + 18.
    lines.push_back(id_text(degree) + " = DIMENSIONAL_EXPONENTS(0.,0.,0.,0.,0.,0.,0.);");
    lines.push_back(id_text(degree + 1) + " = (CONVERSION_BASED_UNIT('degree'," + id_text(degree + 2) + ")");
    lines.push_back("NAMED_UNIT(" + id_text(degree) + ")");
    lines.emplace_back("PLANE_ANGLE_UNIT()");
    lines.emplace_back(");");
    lines.push_back(id_text(degree + 2) + " = PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(0.01745329252)," +
                    id_text(b + 18) + ");");
    // The frame of reference of the product definition.
    lines.push_back(id_text(context_id) + " = PRODUCT_DEFINITION_CONTEXT ( 'part definition', " + id_text(b + 9) +
                    ", 'design' ) ;");

    // These are the seam points of the outer circle at x = c ± R and the bore's points 0 and m,
    // each at z = 0 and z = h. For example, c = -3 and R = 25 give x = 22 and x = -28.
    append_template(lines, ring_points, b,
                    {{"c+R", format_step_number(c + radius, separator)},
                     {"c-R", format_step_number(c - radius, separator)},
                     {"h", h},
                     {"x0", o.x[0]},
                     {"y0", o.y[0]},
                     {"xm", o.x[m]},
                     {"ym", o.y[m]}});

    std::vector<int> first, second;
    for (int i = 0; i <= m; ++i)
        first.push_back(i);
    for (int i = m; i < n; ++i)
        second.push_back(i);
    // The second half runs m .. n - 1 and then back to 0, so the bore closes on its first point
    // without a stored copy.
    second.push_back(0);
    auto layer_refs = [&](const std::vector<int>& idx, int k) {
        std::vector<std::int64_t> ids;
        for (int i : idx)
            ids.push_back(id(i, k));
        return ids;
    };
    const std::string first_knots = knot_list(m, true, separator);
    const std::string second_knots = knot_list(n - m, false, separator);
    // Curves b + 100 and b + 101 are the top layer's halves, used by the top face's bore edges b +
    // 96 and b + 97. Curves b + 121 and b + 122 are the bottom layer's halves, used by b + 118 and
    // b + 117.
    lines.push_back(curve_line(b + 100, layer_refs(first, 3), m, first_knots));
    lines.push_back(curve_line(b + 101, layer_refs(second, 3), n - m, second_knots));
    lines.push_back(curve_line(b + 121, layer_refs(first, 0), m, first_knots));
    lines.push_back(curve_line(b + 122, layer_refs(second, 0), n - m, second_knots));
    auto rows = [&](const std::vector<int>& idx) {
        std::vector<std::array<std::int64_t, 4>> out;
        for (int i : idx)
            out.push_back({id(i, 3), id(i, 2), id(i, 1), id(i, 0)});
        return out;
    };
    // Surface b + 150 carries the first half's bore face b + 27, and b + 157 carries the second
    // half's face b + 26.
    append_surface(lines, b + 150, rows(first), m, first_knots);
    append_surface(lines, b + 157, rows(second), n - m, second_knots);
}

} // namespace pellucor
