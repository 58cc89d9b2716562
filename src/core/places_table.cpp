// Inland places of Connecticut, from the U.S. Geological Survey, Geographic Names
// Information System (GNIS), Domestic Names, Connecticut (public domain).
// Generated; do not edit. Regenerate from the repository root with
//   python3 tools/gazetteer/generate_places.py ../shared/gazetteer src/core/places_table.cpp

#include "core/location_database.h"

#include <iterator>

namespace solunex::core {

namespace {

// Fairfield A-C
const Place kFairfieldAToC[] = {
    {"Aqua Vista", 4127, 7327},  // gnis:205113
    {"Aspetuck", 4113, 7319},  // gnis:212410
    {"Atchison Cove", 4134, 7329},  // gnis:1941645
    {"Ball Pond", 4127, 7331},  // gnis:1941654
    {"Banksville", 4108, 7338},  // gnis:942968
    {"Beaverbrook", 4125, 7325},  // gnis:205383
    {"Beckettville", 4124, 7328},  // gnis:205393
    {"Belle Haven", 4101, 7338},  // gnis:205437
    {"Belltown", 4105, 7332},  // gnis:205439
    {"Berkshire", 4125, 7316},  // gnis:205451
    {"Bethel", 4122, 7325},  // gnis:205475
    {"Bigelow Corners", 4128, 7330},  // gnis:205498
    {"Black Rock", 4110, 7314},  // gnis:205560
    {"Bogus Hill", 4130, 7328},  // gnis:2805931
    {"Bridgeport", 4110, 7312},  // gnis:205720
    {"Brookfield", 4129, 7325},  // gnis:205748
    {"Byram", 4100, 7339},  // gnis:205902
    {"Candlewood Isle", 4129, 7327},  // gnis:2805935
    {"Candlewood Knolls", 4129, 7328},  // gnis:206009
    {"Candlewood Orchards", 4128, 7326},  // gnis:206013
    {"Candlewood Shores", 4129, 7327},  // gnis:206015
};

// Fairfield C-G
const Place kFairfieldCToG[] = {
    {"Cannondale", 4113, 7326},  // gnis:206021
    {"Casagmo", 4117, 7330},  // gnis:1941825
    {"Cedar Heights", 4127, 7326},  // gnis:206076
    {"Cedarhurst", 4126, 7313},  // gnis:206116
    {"Codfish Hill", 4122, 7322},  // gnis:2831243
    {"Coley Town", 4111, 7320},  // gnis:1941890
    {"Coleytown", 4110, 7321},  // gnis:2805087
    {"Compo", 4107, 7321},  // gnis:206406
    {"Cos Cob", 4102, 7336},  // gnis:206471
    {"Cranbury", 4109, 7324},  // gnis:206505
    {"Danbury", 4124, 7327},  // gnis:206580
    {"Daniels Farm", 4117, 7312},  // gnis:2805070
    {"Daniels Mill", 4110, 7328},  // gnis:1941975
    {"Darien", 4105, 7328},  // gnis:206593
    {"Darien Downtown", 4105, 7328},  // gnis:2805053
    {"Dodgingtown", 4123, 7321},  // gnis:206708
    {"Easton", 4115, 7318},  // gnis:206880
    {"Fairfield", 4108, 7316},  // gnis:206996
    {"Five Points", 4119, 7321},  // gnis:207092
    {"Georgetown", 4115, 7326},  // gnis:207283
};

// Fairfield G-L
const Place kFairfieldGToL[] = {
    {"Germantown", 4124, 7327},  // gnis:207284
    {"Gilbert Corners", 4111, 7326},  // gnis:207296
    {"Glenbrook", 4104, 7332},  // gnis:207327
    {"Glenville", 4102, 7340},  // gnis:207329
    {"Godfrey Corner", 4114, 7323},  // gnis:1942130
    {"Greenfield Hill", 4111, 7318},  // gnis:207491
    {"Greens Farms", 4107, 7319},  // gnis:207496
    {"Greenwich", 4102, 7338},  // gnis:207503
    {"Grover Hill", 4109, 7314},  // gnis:207548
    {"Hale Court", 4107, 7321},  // gnis:207593
    {"Harborview", 4105, 7325},  // gnis:207673
    {"Hattertown", 4120, 7319},  // gnis:207721
    {"Hawleyville", 4126, 7321},  // gnis:207737
    {"Hawthorne Terrace", 4128, 7326},  // gnis:207739
    {"Hayestown", 4125, 7327},  // gnis:207744
    {"High Ridge", 4110, 7334},  // gnis:207816
    {"Hollywyle Park", 4128, 7328},  // gnis:207897
    {"Hopewell", 4121, 7320},  // gnis:212482
    {"Hunting Ridge", 4107, 7334},  // gnis:208032
    {"Lakes East", 4120, 7329},  // gnis:2805951
};

// Fairfield L-N
const Place kFairfieldLToN[] = {
    {"Lakes West", 4120, 7331},  // gnis:2805952
    {"Lakeside Woods", 4134, 7329},  // gnis:1942391
    {"Lattins Landing", 4127, 7326},  // gnis:212493
    {"Little Danbury", 4108, 7315},  // gnis:212741
    {"Lonetown", 4119, 7323},  // gnis:1943254
    {"Long Hill", 4116, 7313},  // gnis:208550
    {"Long Ridge", 4109, 7336},  // gnis:208579
    {"Lordship", 4109, 7307},  // gnis:208605
    {"Lyons Plain", 4114, 7321},  // gnis:208654
    {"Mamanasco Lake", 4119, 7332},  // gnis:2805955
    {"Margerie Manor", 4127, 7328},  // gnis:208717
    {"Melville Village", 4111, 7314},  // gnis:208819
    {"Mianus", 4103, 7335},  // gnis:208855
    {"Monroe", 4120, 7312},  // gnis:212512
    {"New Canaan", 4109, 7330},  // gnis:209223
    {"New Fairfield", 4128, 7329},  // gnis:209228
    {"Newtown", 4125, 7318},  // gnis:209274
    {"North Greenwich", 4106, 7341},  // gnis:209355
    {"North Mianus", 4103, 7335},  // gnis:209364
    {"North Stamford", 4108, 7333},  // gnis:209377
    {"North Wilton", 4113, 7328},  // gnis:212530
    {"Norwalk", 4107, 7324},  // gnis:209405
};

// Fairfield O-R
const Place kFairfieldOToR[] = {
    {"Obtuse Hill", 4128, 7322},  // gnis:209452
    {"Old Greenwich", 4101, 7334},  // gnis:209476
    {"Old Hill", 4109, 7323},  // gnis:2805090
    {"Oronoque", 4115, 7306},  // gnis:212534
    {"Owenoke", 4106, 7322},  // gnis:209565
    {"Ox Hill", 4114, 7313},  // gnis:209568
    {"Palestine", 4122, 7319},  // gnis:212538
    {"Palmers Hill", 4104, 7334},  // gnis:209600
    {"Pecks Mill", 4113, 7307},  // gnis:212715
    {"Pemberwick", 4102, 7340},  // gnis:209695
    {"Pine Hill", 4105, 7338},  // gnis:1942686
    {"Pine Rock Park", 4116, 7306},  // gnis:209801
    {"Pinneys Corners", 4111, 7331},  // gnis:209815
    {"Plattsville", 4113, 7315},  // gnis:209843
    {"Pleasant Acres", 4126, 7327},  // gnis:209844
    {"Ponus", 4108, 7331},  // gnis:209920
    {"Pootatuck Park", 4126, 7316},  // gnis:209924
    {"Poplar Plains", 4110, 7323},  // gnis:2805091
    {"Putney", 4114, 7307},  // gnis:212550
    {"Redding", 4118, 7323},  // gnis:210146
};

// Fairfield R-S
const Place kFairfieldRToS[] = {
    {"Redding Center", 4118, 7323},  // gnis:2805960
    {"Redding Ridge", 4119, 7321},  // gnis:210148
    {"Richards Corner", 4110, 7330},  // gnis:1942729
    {"Ridgebury", 4122, 7331},  // gnis:212555
    {"Ridgefield", 4117, 7330},  // gnis:210183
    {"Ridgeway", 4104, 7333},  // gnis:210186
    {"Riverbank", 4106, 7335},  // gnis:212556
    {"Riverside", 4102, 7335},  // gnis:210206
    {"Riversville", 4104, 7341},  // gnis:210219
    {"Rock Raymond", 4117, 7316},  // gnis:210252
    {"Rock Ridge", 4102, 7339},  // gnis:210253
    {"Rocky Glen", 4126, 7316},  // gnis:210270
    {"Round Beach", 4105, 7324},  // gnis:210308
    {"Rowayton", 4104, 7326},  // gnis:210330
    {"Roxbury", 4105, 7334},  // gnis:1942790
    {"Sail Harbor", 4132, 7328},  // gnis:2805966
    {"Sandy Hook", 4125, 7317},  // gnis:210639
    {"Sanfordtown", 4118, 7322},  // gnis:212563
    {"Saugatuck", 4107, 7322},  // gnis:210653
};

// Fairfield S-S
const Place kFairfieldSToS[] = {
    {"Saugatuck Shores", 4106, 7322},  // gnis:210656
    {"Schoonhoven Park", 4109, 7314},  // gnis:1942901
    {"Sellecks Corners", 4111, 7332},  // gnis:210758
    {"Shady Rest", 4127, 7317},  // gnis:210772
    {"Shelton", 4119, 7306},  // gnis:210800
    {"Sherman", 4135, 7330},  // gnis:212565
    {"Shippan Point", 4102, 7331},  // gnis:210834
    {"Shorehaven", 4106, 7323},  // gnis:212566
    {"Stamford", 4103, 7332},  // gnis:211129
    {"Staples", 4109, 7320},  // gnis:2805093
    {"Stratford", 4111, 7308},  // gnis:211246
    {"Stratford Downtown", 4112, 7308},  // gnis:2805059
};

// Fairfield T-W
const Place kFairfieldTToW[] = {
    {"Ta'agan Point", 4126, 7327},  // gnis:211326
    {"Talmadge Hill", 4107, 7330},  // gnis:211343
    {"Tashua", 4117, 7315},  // gnis:2805072
    {"Taylor Corners", 4127, 7331},  // gnis:211374
    {"Titicus", 4118, 7330},  // gnis:212574
    {"Toilsome Hill", 4112, 7313},  // gnis:211490
    {"Tokeneke", 4104, 7328},  // gnis:212575
    {"Topstone", 4118, 7327},  // gnis:212577
    {"Trumbull", 4115, 7312},  // gnis:211578
    {"Trumbull Center", 4114, 7311},  // gnis:2805069
    {"Tunxis Hill", 4111, 7314},  // gnis:211588
    {"Turn of River", 4106, 7333},  // gnis:211609
    {"Upper Stepney", 4119, 7316},  // gnis:211706
    {"Weston", 4112, 7323},  // gnis:212024
    {"Westport", 4108, 7321},  // gnis:212029
    {"Westport Village", 4109, 7322},  // gnis:2805094
    {"Wilton", 4112, 7326},  // gnis:212175
    {"Wilton Center", 4111, 7326},  // gnis:2631222
};

// Hartford A-B
const Place kHartfordAToB[] = {
    {"Addison", 4143, 7235},  // gnis:205046
    {"Alsop Corner", 4148, 7249},  // gnis:212408
    {"Avon", 4149, 7250},  // gnis:205171
    {"Avon Park North", 4149, 7250},  // gnis:1949996
    {"Avon Park South", 4148, 7250},  // gnis:1949997
    {"Bahre Corner", 4151, 7254},  // gnis:212413
    {"Bensted Corner", 4142, 7253},  // gnis:212419
    {"Berlin", 4137, 7245},  // gnis:205454
    {"Birchwood", 4154, 7243},  // gnis:205521
    {"Bishops Corner", 4135, 7252},  // gnis:205535
    {"Bloomfield", 4150, 7244},  // gnis:205590
    {"Blue Hills", 4149, 7242},  // gnis:1867093
    {"Brainerd Park", 4201, 7235},  // gnis:1950037
    {"Breakneck", 4153, 7240},  // gnis:212423
    {"Bristol", 4140, 7257},  // gnis:205727
    {"Broad Brook", 4155, 7233},  // gnis:205729
    {"Buckingham", 4143, 7231},  // gnis:205796
    {"Burlington", 4146, 7258},  // gnis:212428
};

// Hartford C-E
const Place kHartfordCToE[] = {
    {"Canton", 4149, 7254},  // gnis:206028
    {"Canton Center", 4151, 7255},  // gnis:212433
    {"Canton Valley", 4150, 7254},  // gnis:1867094
    {"Carroll Corners", 4156, 7246},  // gnis:1950101
    {"Case Corner", 4150, 7246},  // gnis:1950102
    {"Chatsworth Village", 4156, 7248},  // gnis:1950112
    {"Cherry Park", 4149, 7253},  // gnis:212434
    {"Coachlight Village", 4147, 7237},  // gnis:1950134
    {"Collinsville", 4149, 7255},  // gnis:206383
    {"Cottage Grove", 4149, 7242},  // gnis:206476
    {"Cotton Hollow", 4140, 7236},  // gnis:1950163
    {"Crowleys Corner", 4149, 7252},  // gnis:212440
    {"Dutch Point Colony", 4145, 7240},  // gnis:1943529
    {"East Berlin", 4137, 7243},  // gnis:206779
    {"East Bristol", 4140, 7255},  // gnis:206797
    {"East Granby", 4156, 7244},  // gnis:206814
    {"East Hartford", 4147, 7237},  // gnis:206819
    {"East Windsor", 4154, 7234},  // gnis:212329
    {"Enfield", 4159, 7236},  // gnis:206964
};

// Hartford F-H
const Place kHartfordFToH[] = {
    {"Farmington", 4143, 7250},  // gnis:207036
    {"Farmington Station", 4143, 7252},  // gnis:207043
    {"Farnhams", 4152, 7234},  // gnis:212457
    {"Fernridge Place", 4146, 7244},  // gnis:1943592
    {"Firetown", 4154, 7249},  // gnis:207073
    {"Five Points", 4200, 7248},  // gnis:207093
    {"Floydville", 4156, 7247},  // gnis:212460
    {"Foote Corners", 4145, 7246},  // gnis:1950273
    {"Forbes Village", 4144, 7236},  // gnis:207131
    {"Forest Village", 4145, 7236},  // gnis:207137
    {"Forestville", 4141, 7255},  // gnis:207138
    {"Four Corners", 4138, 7228},  // gnis:1950278
    {"Glastonbury", 4143, 7236},  // gnis:207320
    {"Granby", 4157, 7247},  // gnis:207392
    {"Hartford", 4146, 7241},  // gnis:213160
    {"Hartland", 4200, 7259},  // gnis:212474
    {"Hayden", 4153, 7238},  // gnis:212476
    {"Hazardville", 4159, 7233},  // gnis:207751
    {"Highland Park", 4146, 7230},  // gnis:207824
    {"Higley Village", 4156, 7244},  // gnis:1950358
    {"Hilliardville", 4147, 7233},  // gnis:212479
    {"Hockanum", 4144, 7238},  // gnis:207867
    {"Hopewell", 4140, 7235},  // gnis:207947
};

// Hartford K-O
const Place kHartfordKToO[] = {
    {"Kensington", 4138, 7246},  // gnis:208265
    {"Kings Corner", 4157, 7236},  // gnis:208307
    {"Lamson Corner", 4145, 7258},  // gnis:212492
    {"Lovely Street", 4147, 7254},  // gnis:1950449
    {"Lydallville", 4148, 7229},  // gnis:208640
    {"Manchester", 4147, 7231},  // gnis:208693
    {"Manchester Green", 4147, 7230},  // gnis:208694
    {"Marion", 4134, 7256},  // gnis:208722
    {"Marlborough", 4138, 7228},  // gnis:208729
    {"Mayberry Village", 4147, 7235},  // gnis:208783
    {"Meadowgate", 4157, 7247},  // gnis:1950483
    {"Mechanicsville", 4158, 7248},  // gnis:208812
    {"Melrose", 4156, 7231},  // gnis:212502
    {"Mill Pond Village", 4155, 7232},  // gnis:1950494
    {"Milldale", 4134, 7254},  // gnis:208928
    {"New Britain", 4140, 7247},  // gnis:209217
    {"Newington", 4142, 7243},  // gnis:209272
    {"Newington Junction", 4143, 7244},  // gnis:209273
    {"North Bloomfield", 4153, 7245},  // gnis:212523
    {"Oakland", 4148, 7231},  // gnis:209445
};

// Hartford P-S
const Place kHartfordPToS[] = {
    {"Parkville", 4146, 7242},  // gnis:1943913
    {"Pegville", 4158, 7248},  // gnis:212539
    {"Pine Hill", 4152, 7249},  // gnis:212543
    {"Plainville", 4140, 7251},  // gnis:209834
    {"Plantsville", 4135, 7254},  // gnis:209840
    {"Poquonock", 4154, 7241},  // gnis:209938
    {"Pratts Corner", 4133, 7251},  // gnis:209979
    {"Rainbow", 4155, 7242},  // gnis:212553
    {"Rising Corner", 4202, 7243},  // gnis:210201
    {"River Glen", 4145, 7252},  // gnis:210203
    {"Rocky Hill", 4140, 7238},  // gnis:210273
    {"Salmon Brook", 4157, 7248},  // gnis:1867099
    {"Simsbury", 4153, 7248},  // gnis:210878
    {"Simsbury Center", 4153, 7249},  // gnis:2377861
    {"South Windsor", 4149, 7237},  // gnis:211017
    {"Southington", 4136, 7253},  // gnis:211030
    {"Suffield", 4159, 7239},  // gnis:211279
};

// Hartford T-W
const Place kHartfordTToW[] = {
    {"Tariffville", 4155, 7246},  // gnis:211359
    {"Tariffville Center", 4155, 7246},  // gnis:1950803
    {"Taylor Town", 4139, 7236},  // gnis:1950808
    {"Terramuggus", 4138, 7228},  // gnis:1867104
    {"The Gables", 4157, 7248},  // gnis:1950815
    {"Thompsonville", 4200, 7236},  // gnis:211454
    {"Thralltown", 4153, 7239},  // gnis:212573
    {"Tootin' Hills", 4152, 7252},  // gnis:1950825
    {"Tudor Village", 4145, 7237},  // gnis:1950836
    {"Turkey Hill", 4137, 7247},  // gnis:1950841
    {"Unionville", 4145, 7253},  // gnis:211676
    {"Wapping", 4150, 7233},  // gnis:211806
    {"Warehouse Point", 4156, 7237},  // gnis:211815
    {"Weatogue", 4151, 7250},  // gnis:1867105
    {"Welles Village", 4144, 7236},  // gnis:211900
    {"West Hartford", 4146, 7245},  // gnis:211952
    {"Wethersfield", 4143, 7239},  // gnis:212042
    {"Windsor", 4151, 7239},  // gnis:212187
    {"Windsor Locks", 4156, 7238},  // gnis:212188
};

// Litchfield A-C
const Place kLitchfieldAToC[] = {
    {"Allentown", 4139, 7259},  // gnis:1931748
    {"Amenia Union", 4149, 7330},  // gnis:942426
    {"Amesville", 4158, 7323},  // gnis:205084
    {"Bakersville", 4150, 7302},  // gnis:205209
    {"Bantam", 4143, 7314},  // gnis:205245
    {"Barkhampsted Center", 4156, 7258},  // gnis:212415
    {"Barkhamsted", 4156, 7255},  // gnis:212416
    {"Bethlehem", 4138, 7313},  // gnis:205478
    {"Bethlehem Village", 4138, 7312},  // gnis:2378336
    {"Birch Groves", 4133, 7326},  // gnis:205513
    {"Bridgewater", 4132, 7322},  // gnis:205723
    {"Browns Corner", 4150, 7259},  // gnis:212425
    {"Bulls Bridge", 4141, 7330},  // gnis:205827
    {"Burrville", 4152, 7305},  // gnis:205873
    {"Calhoun Corners", 4148, 7323},  // gnis:205923
    {"Campville", 4144, 7306},  // gnis:212430
    {"Canaan", 4202, 7320},  // gnis:205998
    {"Canaan Valley", 4202, 7315},  // gnis:206000
    {"Candlewood Point", 4132, 7326},  // gnis:212431
    {"Candlewood Springs", 4134, 7326},  // gnis:212432
};

// Litchfield C-G
const Place kLitchfieldCToG[] = {
    {"Chimney Point", 4130, 7326},  // gnis:1943285
    {"Colebrook", 4159, 7306},  // gnis:206371
    {"Corner of the Pines", 4150, 7320},  // gnis:212438
    {"Cornwall", 4151, 7320},  // gnis:206463
    {"Cornwall Bridge", 4149, 7322},  // gnis:206464
    {"Dempsey Landing", 4143, 7314},  // gnis:212442
    {"Drakeville", 4151, 7309},  // gnis:212444
    {"East Canaan", 4201, 7317},  // gnis:206800
    {"East Cornwall", 4149, 7318},  // gnis:212445
    {"East Kent", 4144, 7324},  // gnis:212446
    {"East Litchfield", 4146, 7307},  // gnis:212447
    {"East Morris", 4141, 7311},  // gnis:212448
    {"East Plymouth", 4142, 7300},  // gnis:212449
    {"Ellsworth", 4150, 7326},  // gnis:212454
    {"Erickson Corner", 4140, 7325},  // gnis:212455
    {"Falls Village", 4157, 7322},  // gnis:207025
    {"Flanders", 4144, 7327},  // gnis:212459
    {"Gaylordsville", 4139, 7329},  // gnis:207270
    {"Goshen", 4150, 7314},  // gnis:207374
};

// Litchfield H-L
const Place kLitchfieldHToL[] = {
    {"Hammertown", 4203, 7325},  // gnis:207637
    {"Hancock", 4138, 7301},  // gnis:212471
    {"Harwinton", 4146, 7304},  // gnis:212475
    {"Hickory Haven", 4138, 7324},  // gnis:212478
    {"Horse Heaven", 4137, 7317},  // gnis:207955
    {"Hotchkissville", 4134, 7313},  // gnis:207976
    {"Huntsville", 4157, 7319},  // gnis:212485
    {"Hurds Corner", 4137, 7325},  // gnis:212486
    {"Interlaken Estates", 4157, 7326},  // gnis:1932082
    {"Joyceville", 4203, 7326},  // gnis:213008
    {"Kelly Corner", 4153, 7312},  // gnis:212488
    {"Kent", 4143, 7329},  // gnis:208267
    {"Kent Furnace", 4144, 7328},  // gnis:212489
    {"Lakeside", 4141, 7314},  // gnis:208362
    {"Lakeville", 4158, 7326},  // gnis:208366
    {"Lanesville", 4132, 7325},  // gnis:208383
    {"Lime Rock", 4156, 7323},  // gnis:208472
    {"Litchfield", 4145, 7311},  // gnis:208497
    {"Lower City", 4155, 7317},  // gnis:212496
};

// Litchfield M-N
const Place kLitchfieldMToN[] = {
    {"Macedonia", 4145, 7330},  // gnis:212497
    {"Maple Hollow", 4150, 7301},  // gnis:208707
    {"Marble Dale", 4140, 7322},  // gnis:208713
    {"McClaveville", 4202, 7306},  // gnis:208789
    {"Merwinsville", 4139, 7329},  // gnis:208848
    {"Mill Brook", 4158, 7307},  // gnis:212505
    {"Milton", 4146, 7316},  // gnis:212507
    {"Minortown", 4135, 7310},  // gnis:212508
    {"Mitcheltown", 4152, 7328},  // gnis:212511
    {"Mooreville", 4155, 7304},  // gnis:212513
    {"Morris", 4141, 7312},  // gnis:209052
    {"Mudgetown", 4154, 7329},  // gnis:1932209
    {"Nelsons Corner", 4157, 7303},  // gnis:212517
    {"Nepaug", 4150, 7300},  // gnis:212518
    {"New Hartford", 4153, 7259},  // gnis:209229
    {"New Hartford Center", 4153, 7259},  // gnis:2377835
    {"New Milford", 4135, 7325},  // gnis:209242
    {"New Preston", 4141, 7321},  // gnis:209251
};

// Litchfield N-R
const Place kLitchfieldNToR[] = {
    {"Newberry Corner", 4147, 7308},  // gnis:209260
    {"Newfield", 4151, 7308},  // gnis:212519
    {"Norfolk", 4200, 7312},  // gnis:209306
    {"North Canaan", 4201, 7318},  // gnis:213478
    {"North Colebrook", 4201, 7307},  // gnis:209344
    {"North Cornwall", 4152, 7319},  // gnis:213310
    {"North Goshen", 4154, 7313},  // gnis:212526
    {"North Kent", 4146, 7326},  // gnis:212529
    {"North Woodbury", 4133, 7312},  // gnis:209384
    {"Northfield", 4142, 7307},  // gnis:209389
    {"Northville", 4138, 7324},  // gnis:212532
    {"Northwest Harwinton", 4147, 7305},  // gnis:2377844
    {"Oakville", 4136, 7305},  // gnis:209448
    {"Ore Hill", 4157, 7328},  // gnis:212533
    {"Park Lane", 4136, 7324},  // gnis:1988526
    {"Pequabuck", 4140, 7300},  // gnis:212540
    {"Pine Grove", 4200, 7321},  // gnis:209770
    {"Pine Meadow", 4153, 7258},  // gnis:209789
    {"Pleasant Valley", 4155, 7259},  // gnis:209846
    {"Plymouth", 4140, 7303},  // gnis:209864
    {"Reynolds Bridge", 4139, 7305},  // gnis:210168
};

// Litchfield R-T
const Place kLitchfieldRToT[] = {
    {"Riverton", 4158, 7301},  // gnis:210220
    {"Robertsville", 4159, 7303},  // gnis:212558
    {"Romford", 4141, 7317},  // gnis:212560
    {"Roxbury", 4133, 7319},  // gnis:210334
    {"Roxbury Falls", 4131, 7319},  // gnis:212561
    {"Roxbury Station", 4133, 7320},  // gnis:210338
    {"Salisbury", 4159, 7325},  // gnis:210608
    {"Sandy Beach", 4142, 7313},  // gnis:210632
    {"Sharon", 4153, 7329},  // gnis:210778
    {"Sharon Valley", 4153, 7330},  // gnis:210782
    {"Sodom", 4202, 7318},  // gnis:210944
    {"South Canaan", 4158, 7320},  // gnis:212568
    {"South Ellsworth", 4149, 7326},  // gnis:212569
    {"South Kent", 4141, 7328},  // gnis:212570
    {"South Norfolk", 4155, 7312},  // gnis:212571
    {"Taconic", 4202, 7324},  // gnis:211329
    {"Terryville", 4141, 7301},  // gnis:211392
    {"The Cedars", 4156, 7327},  // gnis:211406
    {"Thomaston", 4140, 7304},  // gnis:211445
    {"Tolles", 4139, 7301},  // gnis:212576
};

// Litchfield T-Y
const Place kLitchfieldTToY[] = {
    {"Torringford", 4149, 7305},  // gnis:211510
    {"Torrington", 4148, 7307},  // gnis:211514
    {"Town Hill", 4151, 7300},  // gnis:212578
    {"Turkey Cobble", 4156, 7312},  // gnis:212581
    {"Twin Lakes", 4201, 7323},  // gnis:211632
    {"Tyler Lake Heights", 4150, 7316},  // gnis:211641
    {"Upper Merryall", 4140, 7325},  // gnis:211694
    {"Wangum Village", 4202, 7320},  // gnis:1943296
    {"Warren", 4145, 7321},  // gnis:212584
    {"Washington", 4138, 7319},  // gnis:212585
    {"Watertown", 4136, 7307},  // gnis:211862
    {"Weatogue", 4203, 7321},  // gnis:211881
    {"Wellsville", 4136, 7325},  // gnis:212586
    {"West Cornwall", 4152, 7322},  // gnis:211945
    {"West Goshen", 4150, 7315},  // gnis:211948
    {"West Morris", 4141, 7316},  // gnis:212589
    {"West Norfolk", 4200, 7313},  // gnis:211968
    {"West Torrington", 4149, 7309},  // gnis:212003
    {"Winchester", 4155, 7306},  // gnis:213536
    {"Woodbury", 4133, 7313},  // gnis:212238
    {"Woodbury Center", 4133, 7312},  // gnis:2377886
    {"Yelping Hill", 4154, 7318},  // gnis:212602
};

// Middlesex A-E
const Place kMiddlesexAToE[] = {
    {"Achenbach", 4135, 7242},  // gnis:1923644
    {"Arnolds", 4128, 7231},  // gnis:205121
    {"Bailey Beach", 4130, 7225},  // gnis:1923656
    {"Baileyville", 4131, 7243},  // gnis:205200
    {"Bashan", 4131, 7226},  // gnis:212417
    {"Beseck Lake", 4131, 7244},  // gnis:205458
    {"Bretton Heights", 4133, 7240},  // gnis:205711
    {"Cedar Lake", 4124, 7230},  // gnis:1923683
    {"Centerbrook", 4121, 7225},  // gnis:206148
    {"Chester", 4124, 7227},  // gnis:206228
    {"Chester Center", 4124, 7227},  // gnis:2378346
    {"Clinton", 4117, 7232},  // gnis:206320
    {"Cromwell", 4136, 7239},  // gnis:206527
    {"Deep River", 4123, 7226},  // gnis:206649
    {"Deep River Center", 4123, 7226},  // gnis:2377814
    {"Durham", 4129, 7241},  // gnis:206760
    {"East Haddam", 4127, 7228},  // gnis:206816
    {"East Hampton", 4135, 7230},  // gnis:206818
    {"Essex", 4121, 7223},  // gnis:206971
    {"Essex Village", 4121, 7224},  // gnis:2377820
};

// Middlesex F-L
const Place kMiddlesexFToL[] = {
    {"Fenwick", 4116, 7221},  // gnis:207058
    {"Fenwood", 4116, 7222},  // gnis:207060
    {"Floral Park", 4119, 7222},  // gnis:1924196
    {"Fogelmarks Corners", 4136, 7236},  // gnis:207122
    {"Fox Meadows", 4136, 7241},  // gnis:1923843
    {"Gildersleeve", 4136, 7237},  // gnis:207300
    {"Goodrich Heights", 4138, 7239},  // gnis:207351
    {"Goodspeeds Landing", 4127, 7227},  // gnis:212761
    {"Grove Beach", 4116, 7229},  // gnis:207538
    {"Haddam", 4129, 7231},  // gnis:207580
    {"Harbor View", 4116, 7231},  // gnis:207672
    {"Hawks Nest", 4116, 7228},  // gnis:212759
    {"Haywardville", 4131, 7220},  // gnis:1924197
    {"Higganum", 4130, 7233},  // gnis:207807
    {"Highland", 4134, 7244},  // gnis:207822
    {"Highland Estates", 4136, 7242},  // gnis:1923891
    {"Ivoryton", 4121, 7226},  // gnis:208112
    {"Killingworth", 4121, 7234},  // gnis:208292
    {"Lake Pocotopaug", 4136, 7231},  // gnis:209869
};

// Middlesex M-R
const Place kMiddlesexMToR[] = {
    {"Maromas", 4133, 7234},  // gnis:212499
    {"Martin Pond", 4129, 7223},  // gnis:208740
    {"Middle Haddam", 4133, 7233},  // gnis:208863
    {"Middlefield", 4131, 7243},  // gnis:208874
    {"Middletown", 4134, 7239},  // gnis:208877
    {"Millington", 4129, 7221},  // gnis:212506
    {"Miramichi", 4133, 7242},  // gnis:212509
    {"Moodus", 4130, 7227},  // gnis:209012
    {"Mount Parnassus", 4128, 7225},  // gnis:209087
    {"Newfield Heights", 4133, 7241},  // gnis:212520
    {"North Cromwell", 4137, 7239},  // gnis:209348
    {"Old Saybrook", 4118, 7223},  // gnis:209498
    {"Old Saybrook Center", 4117, 7222},  // gnis:2377847
    {"Otter Cove Estates", 4120, 7222},  // gnis:209546
    {"Oxford Park", 4136, 7240},  // gnis:1924033
    {"Plum Bank Beach", 4116, 7224},  // gnis:1924045
    {"Pond Meadow", 4120, 7228},  // gnis:209907
    {"Ponset", 4128, 7233},  // gnis:209917
    {"Portland", 4134, 7238},  // gnis:209949
    {"Ridgewood", 4116, 7231},  // gnis:210187
    {"Riverdale", 4134, 7235},  // gnis:212557
    {"Rock Landing", 4130, 7231},  // gnis:212559
};

// Middlesex S-W
const Place kMiddlesexSToW[] = {
    {"Saybrook Manor", 4117, 7224},  // gnis:210680
    {"Saybrook Point", 4117, 7221},  // gnis:210682
    {"Scovill Landing", 4129, 7228},  // gnis:212764
    {"Shailerville", 4128, 7230},  // gnis:210774
    {"Skinnerville", 4133, 7231},  // gnis:1924115
    {"South Farms", 4133, 7239},  // gnis:210988
    {"Tiffany Hill Corner", 4126, 7224},  // gnis:1924144
    {"Tylerville", 4127, 7229},  // gnis:212762
    {"West Haddam", 4126, 7234},  // gnis:211951
    {"Westbrook", 4117, 7227},  // gnis:212009
    {"Westbrook Center", 4117, 7227},  // gnis:2377878
};

// New Haven A-C
const Place kNewHavenAToC[] = {
    {"Allingtown", 4118, 7258},  // gnis:205073
    {"Ansonia", 4121, 7305},  // gnis:205107
    {"Augerville", 4122, 7254},  // gnis:205157
    {"Autumn HIll", 4131, 7252},  // gnis:1933273
    {"Baldwins Crossing", 4114, 7306},  // gnis:212414
    {"Barnesville", 4119, 7255},  // gnis:1933283
    {"Bayview", 4113, 7302},  // gnis:205321
    {"Beacon Falls", 4127, 7304},  // gnis:205332
    {"Beaver Head Corner", 4123, 7244},  // gnis:212418
    {"Berkshire Estates", 4127, 7316},  // gnis:205453
    {"Bethany", 4125, 7300},  // gnis:205469
    {"Bethany Wood", 4127, 7259},  // gnis:1933318
    {"Bowers Hill", 4124, 7310},  // gnis:1933344
    {"Bradleyville", 4131, 7305},  // gnis:212421
    {"Branford", 4117, 7249},  // gnis:205694
    {"Branford Center", 4117, 7249},  // gnis:2378338
    {"Branford Hills", 4116, 7251},  // gnis:1933361
    {"Brightview", 4116, 7254},  // gnis:205725
    {"Brooksvale", 4128, 7255},  // gnis:205757
    {"Cheshire", 4130, 7254},  // gnis:206224
    {"Cheshire Village", 4130, 7254},  // gnis:2378345
};

// New Haven D-G
const Place kNewHavenDToG[] = {
    {"Davidsons Corner", 4126, 7259},  // gnis:212441
    {"Deaconwood", 4130, 7255},  // gnis:1933611
    {"Derby", 4119, 7305},  // gnis:206671
    {"Devon", 4112, 7306},  // gnis:206679
    {"Double Beach", 4115, 7250},  // gnis:206725
    {"East Derby", 4119, 7305},  // gnis:206808
    {"East Farms", 4133, 7259},  // gnis:206811
    {"East Haven", 4117, 7252},  // gnis:206823
    {"East Meriden", 4132, 7246},  // gnis:1933658
    {"East Mountain", 4132, 7301},  // gnis:206836
    {"East River", 4117, 7238},  // gnis:206845
    {"East Wallingford", 4127, 7247},  // gnis:206864
    {"Fair Haven", 4119, 7254},  // gnis:206990
    {"Fair Haven East", 4118, 7253},  // gnis:206991
    {"Fair Lawn", 4133, 7300},  // gnis:206992
    {"Fairmount", 4135, 7303},  // gnis:207005
    {"Fernwood Estates", 4127, 7254},  // gnis:1933724
    {"Forest Heights", 4114, 7303},  // gnis:207134
    {"Guilford", 4117, 7241},  // gnis:207555
    {"Guilford Center", 4117, 7241},  // gnis:2377823
};

// New Haven H-M
const Place kNewHavenHToM[] = {
    {"Hamden", 4124, 7254},  // gnis:207629
    {"Heritage Village", 4129, 7314},  // gnis:1867097
    {"Hillcrest", 4133, 7306},  // gnis:207835
    {"Hoadley Neck", 4116, 7244},  // gnis:207863
    {"Honeypot Glen", 4131, 7253},  // gnis:207925
    {"Hopeville", 4132, 7302},  // gnis:207942
    {"Indian Neck", 4116, 7248},  // gnis:208084
    {"Ives Corner", 4128, 7254},  // gnis:208111
    {"Kettletown", 4128, 7312},  // gnis:1934029
    {"Kinneytown", 4122, 7306},  // gnis:1934035
    {"Lakeside", 4126, 7314},  // gnis:208361
    {"Lakewood", 4135, 7302},  // gnis:208367
    {"Laurel Beach", 4111, 7306},  // gnis:208398
    {"Leetes Island", 4116, 7243},  // gnis:208440
    {"Long Hill", 4134, 7301},  // gnis:208552
    {"Madison", 4117, 7236},  // gnis:208668
    {"Madison Center", 4117, 7236},  // gnis:2377830
    {"Meadowbrook", 4129, 7253},  // gnis:1932368
    {"Meriden", 4132, 7248},  // gnis:208834
    {"Middle Beach", 4116, 7236},  // gnis:208860
    {"Middlebury", 4132, 7308},  // gnis:208872
};

// New Haven M-O
const Place kNewHavenMToO[] = {
    {"Milford", 4113, 7303},  // gnis:208882
    {"Milford Lawns", 4113, 7300},  // gnis:208886
    {"Mill Plain", 4133, 7301},  // gnis:208908
    {"Millbrook", 4123, 7254},  // gnis:208927
    {"Millville", 4129, 7304},  // gnis:208941
    {"Mixville", 4131, 7256},  // gnis:208978
    {"Momauguin", 4115, 7253},  // gnis:208995
    {"Montowese", 4121, 7252},  // gnis:209004
    {"Morningside", 4113, 7301},  // gnis:209049
    {"Morris Cove", 4115, 7253},  // gnis:209055
    {"Mount Carmel", 4125, 7254},  // gnis:212921
    {"Mount Carmel Center", 4126, 7255},  // gnis:1932426
    {"Mountaincrest", 4128, 7256},  // gnis:1932440
    {"Myrtle Beach", 4112, 7305},  // gnis:209164
    {"Naugatuck", 4129, 7303},  // gnis:209191
    {"New Haven", 4118, 7256},  // gnis:209231
    {"North Branford", 4120, 7246},  // gnis:209327
    {"North Haven", 4123, 7252},  // gnis:209359
    {"Orange", 4117, 7302},  // gnis:209519
    {"Oxford", 4126, 7307},  // gnis:212535
};

// New Haven P-S
const Place kNewHavenPToS[] = {
    {"Paynes Corners", 4123, 7300},  // gnis:209659
    {"Pine Bridge", 4126, 7304},  // gnis:209757
    {"Pine Orchard", 4116, 7247},  // gnis:209794
    {"Platts Knoll", 4129, 7253},  // gnis:1932628
    {"Platts Mills", 4131, 7303},  // gnis:209842
    {"Podunk", 4119, 7239},  // gnis:212545
    {"Point Beach", 4112, 7301},  // gnis:209877
    {"Pondside", 4132, 7252},  // gnis:1932642
    {"Prospect", 4130, 7259},  // gnis:209993
    {"Quaker Farms", 4126, 7309},  // gnis:210037
    {"Quinnipiac", 4126, 7250},  // gnis:210060
    {"Raynham", 4116, 7254},  // gnis:1932672
    {"Richards Corner", 4129, 7254},  // gnis:210176
    {"Rivercliff", 4112, 7306},  // gnis:210204
    {"Riverside", 4123, 7310},  // gnis:210207
    {"Rockland", 4125, 7239},  // gnis:210259
    {"Russian Village", 4127, 7315},  // gnis:210353
    {"Sachem Head", 4115, 7242},  // gnis:212885
    {"Savin Rock", 4116, 7257},  // gnis:1932826
};

// New Haven S-W
const Place kNewHavenSToW[] = {
    {"Sea Bluff", 4115, 7258},  // gnis:210724
    {"Seaview Beach", 4116, 7235},  // gnis:210733
    {"Seymour", 4124, 7305},  // gnis:210763
    {"Short Beach", 4116, 7250},  // gnis:210842
    {"Silver Beach", 4112, 7304},  // gnis:210855
    {"South Britain", 4128, 7315},  // gnis:210963
    {"South End", 4115, 7254},  // gnis:210984
    {"South Meriden", 4131, 7250},  // gnis:210994
    {"Southbury", 4129, 7313},  // gnis:211020
    {"Southford", 4128, 7310},  // gnis:211028
    {"Spring Glen", 4122, 7255},  // gnis:211077
    {"Stony Creek", 4116, 7245},  // gnis:211223
    {"Straitsville", 4128, 7302},  // gnis:211241
    {"Strathmore Woods", 4129, 7254},  // gnis:1932940
    {"Totoket", 4120, 7249},  // gnis:211517
    {"Wallingford", 4127, 7249},  // gnis:211781
};

// New Haven W-Y
const Place kNewHavenWToY[] = {
    {"Wallingford Center", 4127, 7249},  // gnis:2377875
    {"Walnut Beach", 4112, 7305},  // gnis:211782
    {"Waterbury", 4133, 7303},  // gnis:211851
    {"Waterville", 4135, 7303},  // gnis:211867
    {"West Cheshire", 4131, 7255},  // gnis:211943
    {"West Haven", 4116, 7257},  // gnis:211953
    {"West Hills", 4120, 7258},  // gnis:1933113
    {"West Seymour", 4124, 7305},  // gnis:1933121
    {"West Shore", 4115, 7258},  // gnis:211983
    {"West Side Hill", 4133, 7304},  // gnis:211989
    {"Wolcott", 4136, 7259},  // gnis:212212
    {"Woodbridge", 4121, 7301},  // gnis:212235
    {"Yalesville", 4130, 7249},  // gnis:212303
};

// New London A-C
const Place kNewLondonAToC[] = {
    {"Allyn Point", 4127, 7205},  // gnis:212774
    {"Attawan Beach", 4118, 7212},  // gnis:205147
    {"Avery Corner", 4131, 7215},  // gnis:212411
    {"Backus Corner", 4131, 7206},  // gnis:205188
    {"Baltic", 4137, 7205},  // gnis:205240
    {"Bargytown", 4131, 7210},  // gnis:1930607
    {"Bartlett", 4125, 7206},  // gnis:212704
    {"Beachdale", 4135, 7152},  // gnis:1930614
    {"Bethel", 4133, 7154},  // gnis:1930626
    {"Black Hall", 4118, 7219},  // gnis:205545
    {"Black Point", 4117, 7212},  // gnis:205551
    {"Bozrah", 4133, 7210},  // gnis:213394
    {"Brockway", 4124, 7223},  // gnis:212424
    {"Clarks Falls", 4127, 7149},  // gnis:206310
    {"Clarks Village", 4122, 7151},  // gnis:206314
    {"Clayville", 4137, 7159},  // gnis:212435
    {"Colchester", 4135, 7220},  // gnis:206361
    {"Crescent Beach", 4119, 7212},  // gnis:206518
    {"Crescent Park", 4119, 7212},  // gnis:206520
};

// New London D-G
const Place kNewLondonDToG[] = {
    {"Doaneville", 4134, 7153},  // gnis:212443
    {"East Lyme", 4121, 7214},  // gnis:213426
    {"East New London", 4122, 7206},  // gnis:206840
    {"Exeter", 4137, 7216},  // gnis:212456
    {"Fitch Corner", 4127, 7206},  // gnis:212458
    {"Fitchville", 4134, 7209},  // gnis:207090
    {"Flanders", 4122, 7213},  // gnis:207101
    {"Fort Trumbull", 4121, 7206},  // gnis:212461
    {"Four Corners", 4127, 7212},  // gnis:207167
    {"Franklin", 4137, 7209},  // gnis:212462
    {"Gales Ferry", 4126, 7205},  // gnis:207235
    {"Giants Neck", 4118, 7214},  // gnis:207291
    {"Gilman", 4135, 7212},  // gnis:212464
    {"Glasgo", 4133, 7153},  // gnis:212465
    {"Golden Spur", 4122, 7212},  // gnis:207344
    {"Graniteville", 4120, 7209},  // gnis:207397
    {"Greenville", 4132, 7203},  // gnis:207501
    {"Griswold", 4135, 7155},  // gnis:213436
    {"Groton", 4121, 7205},  // gnis:207531
};

// New London H-L
const Place kNewLondonHToL[] = {
    {"Hadlyme", 4125, 7224},  // gnis:207588
    {"Hallville", 4130, 7202},  // gnis:212469
    {"Hamburg", 4123, 7221},  // gnis:207627
    {"Hanover", 4139, 7204},  // gnis:207663
    {"Happyland", 4128, 7204},  // gnis:212472
    {"Harrisons", 4123, 7206},  // gnis:212473
    {"Hawks Nest Beach", 4117, 7217},  // gnis:207732
    {"Heilwield Corner", 4131, 7215},  // gnis:212477
    {"Hopeville", 4137, 7156},  // gnis:212481
    {"Jericho", 4120, 7218},  // gnis:212487
    {"Jewett City", 4136, 7159},  // gnis:208160
    {"Jordan (watrfrd Po)", 4120, 7209},  // gnis:208203
    {"Kitemaug", 4127, 7205},  // gnis:212491
    {"Laysville", 4121, 7218},  // gnis:208416
    {"Lebanon", 4138, 7213},  // gnis:208424
    {"Ledyard", 4126, 7201},  // gnis:213450
    {"Ledyard Center", 4126, 7201},  // gnis:212494
    {"Liberty Hill", 4140, 7215},  // gnis:208455
    {"Lisbon", 4136, 7201},  // gnis:213451
    {"Lyme", 4124, 7221},  // gnis:213453
};

// New London M-N
const Place kNewLondonMToN[] = {
    {"Manitock Spring", 4121, 7210},  // gnis:208692
    {"Mashantucket", 4128, 7158},  // gnis:2633319
    {"Massapeag", 4127, 7205},  // gnis:212501
    {"Miami Shores", 4117, 7217},  // gnis:1931190
    {"Midway", 4120, 7202},  // gnis:212503
    {"Milestone Corner", 4131, 7216},  // gnis:212504
    {"Millstone", 4119, 7210},  // gnis:208938
    {"Mohegan", 4129, 7206},  // gnis:208987
    {"Montville", 4128, 7209},  // gnis:213464
    {"Montville Center", 4129, 7209},  // gnis:209007
    {"New London", 4121, 7206},  // gnis:209237
    {"Newent", 4136, 7201},  // gnis:209262
    {"Niantic", 4120, 7212},  // gnis:209276
    {"Noank", 4120, 7159},  // gnis:209296
    {"North Franklin", 4138, 7210},  // gnis:212525
    {"North Lyme", 4125, 7220},  // gnis:209361
    {"North Stonington", 4126, 7153},  // gnis:209379
    {"North Westchester", 4135, 7224},  // gnis:209382
    {"Norwich", 4131, 7205},  // gnis:209410
    {"Norwichtown", 4133, 7206},  // gnis:209413
};

// New London O-S
const Place kNewLondonOToS[] = {
    {"Oakdale", 4128, 7209},  // gnis:209442
    {"Occum", 4136, 7203},  // gnis:209456
    {"Old Lyme", 4119, 7220},  // gnis:209482
    {"Old Lyme Shores", 4117, 7216},  // gnis:209483
    {"Old Mystic", 4123, 7158},  // gnis:209491
    {"Osprey Beach", 4119, 7206},  // gnis:1931354
    {"Oswegatchie", 4121, 7211},  // gnis:209543
    {"Oxoboxo River", 4127, 7208},  // gnis:2377849
    {"Pachaug", 4135, 7156},  // gnis:212536
    {"Palmertown", 4127, 7208},  // gnis:209006
    {"Pawcatuck", 4123, 7150},  // gnis:209655
    {"Pequot Village", 4121, 7203},  // gnis:1931389
    {"Pine Grove", 4120, 7211},  // gnis:209769
    {"Pleasant Valley", 4122, 7204},  // gnis:209847
    {"Pleasure Beach", 4119, 7209},  // gnis:209852
    {"Point O'Woods", 4118, 7215},  // gnis:209882
    {"Poquetanuck", 4129, 7202},  // gnis:212548
    {"Poquonock Bridge", 4121, 7201},  // gnis:209939
    {"Preston", 4131, 7200},  // gnis:213492
    {"Preston City", 4132, 7158},  // gnis:1669631
    {"Salem", 4129, 7217},  // gnis:212562
};

// New London S-Y
const Place kNewLondonSToY[] = {
    {"Sandy Point", 4121, 7211},  // gnis:210642
    {"Saunders Point", 4120, 7211},  // gnis:210657
    {"Seaside", 4118, 7208},  // gnis:210730
    {"Shewville", 4129, 7200},  // gnis:210827
    {"Silver Falls", 4125, 7213},  // gnis:1931535
    {"Smith Corner", 4135, 7208},  // gnis:212567
    {"Sound View", 4117, 7217},  // gnis:210955
    {"South Lyme", 4118, 7216},  // gnis:210993
    {"Sprague", 4138, 7205},  // gnis:213510
    {"Sterling City", 4123, 7220},  // gnis:1931556
    {"Stonington", 4120, 7154},  // gnis:211209
    {"Taftville", 4134, 7203},  // gnis:211334
    {"Thames View", 4124, 7207},  // gnis:212572
    {"Thamesville", 4131, 7205},  // gnis:211398
    {"Town Landing", 4118, 7220},  // gnis:212579
    {"Trails Corner", 4120, 7203},  // gnis:212580
    {"Uncasville", 4126, 7207},  // gnis:211652
    {"Versailles", 4136, 7202},  // gnis:212583
    {"Village Hill", 4141, 7214},  // gnis:211739
    {"Voluntown", 4134, 7152},  // gnis:211753
    {"Waterford", 4121, 7208},  // gnis:2629781
    {"Yantic", 4134, 7207},  // gnis:212305
};

// Tolland A-L
const Place kTollandAToL[] = {
    {"Amston", 4138, 7221},  // gnis:205090
    {"Andover", 4144, 7222},  // gnis:205094
    {"Atwoodville", 4147, 7210},  // gnis:205154
    {"Bolton", 4146, 7226},  // gnis:205625
    {"Chaffeeville", 4148, 7213},  // gnis:206161
    {"Columbia", 4142, 7218},  // gnis:206390
    {"Conantville", 4144, 7212},  // gnis:206417
    {"Coventry", 4146, 7218},  // gnis:212652
    {"Coventry Lake", 4146, 7220},  // gnis:1867095
    {"Crystal Lake", 4156, 7223},  // gnis:206549
    {"Eagleville", 4147, 7217},  // gnis:212622
    {"East Willington", 4152, 7214},  // gnis:212451
    {"Ellington", 4154, 7228},  // gnis:206928
    {"Ellithorpe", 4200, 7219},  // gnis:206934
    {"Gilead", 4140, 7225},  // gnis:212463
    {"Gurleyville", 4149, 7213},  // gnis:212468
    {"Hebron", 4139, 7222},  // gnis:207762
    {"Hope Valley", 4138, 7223},  // gnis:212480
    {"Lake View Terrace", 4157, 7222},  // gnis:208357
};

// Tolland M-R
const Place kTollandMToR[] = {
    {"Mansfield", 4147, 7214},  // gnis:213456
    {"Mansfield Center", 4146, 7212},  // gnis:208699
    {"Mansfield City", 4146, 7214},  // gnis:212498
    {"Mansfield Depot", 4148, 7218},  // gnis:212632
    {"Mansfield Hollow", 4145, 7211},  // gnis:208700
    {"Mashapaug", 4202, 7208},  // gnis:212500
    {"Merrow", 4149, 7219},  // gnis:212634
    {"Mount Hope", 4149, 7210},  // gnis:209079
    {"North Coventry", 4148, 7222},  // gnis:212642
    {"North Somers", 4201, 7227},  // gnis:209375
    {"Orcutts", 4159, 7219},  // gnis:209525
    {"Rockville", 4152, 7227},  // gnis:210262
};

// Tolland S-W
const Place kTollandSToW[] = {
    {"Somers", 4159, 7227},  // gnis:210950
    {"Somersville", 4159, 7229},  // gnis:210952
    {"South Coventry", 4146, 7218},  // gnis:1867101
    {"South Willington", 4151, 7218},  // gnis:212654
    {"Spring Hill", 4147, 7213},  // gnis:211081
    {"Stafford", 4159, 7217},  // gnis:211122
    {"Stafford Springs", 4157, 7218},  // gnis:211125
    {"Staffordville", 4200, 7216},  // gnis:211126
    {"Storrs", 4149, 7215},  // gnis:212656
    {"Talcottville", 4149, 7230},  // gnis:211342
    {"Tolland", 4152, 7222},  // gnis:212658
    {"Union", 4159, 7209},  // gnis:211654
    {"Vernon", 4149, 7229},  // gnis:212582
    {"Vernon Center", 4150, 7228},  // gnis:211726
    {"West Stafford", 4158, 7221},  // gnis:211995
    {"West Willington", 4153, 7218},  // gnis:212007
    {"Willington", 4153, 7216},  // gnis:213534
    {"Willington Hill", 4153, 7216},  // gnis:212665
    {"Windermere", 4153, 7229},  // gnis:212599
};

// Windham A-E
const Place kWindhamAToE[] = {
    {"Abbott Pond", 4153, 7200},  // gnis:1771314
    {"Abington", 4152, 7200},  // gnis:205033
    {"Almyville", 4143, 7152},  // gnis:205076
    {"Ashford", 4152, 7207},  // gnis:212409
    {"Attawaugan", 4152, 7153},  // gnis:205148
    {"Ballouville", 4153, 7152},  // gnis:205236
    {"Bedlam Corner", 4147, 7209},  // gnis:205400
    {"Brooklyn", 4147, 7157},  // gnis:205750
    {"Canterbury", 4142, 7158},  // gnis:206026
    {"Central Village", 4143, 7154},  // gnis:206156
    {"Chaplin", 4148, 7208},  // gnis:206182
    {"Clarks Corner", 4146, 7206},  // gnis:206309
    {"Danielson", 4148, 7153},  // gnis:206590
    {"Dayville", 4151, 7153},  // gnis:206628
    {"East Brooklyn", 4148, 7154},  // gnis:206799
    {"East Killingly", 4151, 7149},  // gnis:206827
    {"East Putnam", 4155, 7149},  // gnis:212450
    {"East Woodstock", 4159, 7159},  // gnis:206870
    {"Eastford", 4154, 7205},  // gnis:206878
    {"Ekonk", 4139, 7151},  // gnis:212452
    {"Elliotts", 4150, 7201},  // gnis:212453
    {"Elmville", 4150, 7153},  // gnis:206944
};

// Windham F-P
const Place kWindhamFToP[] = {
    {"Fabyan", 4201, 7156},  // gnis:206987
    {"Grosvenor Dale", 4158, 7154},  // gnis:207530
    {"Hampton", 4147, 7203},  // gnis:207649
    {"Hamptonville", 4148, 7203},  // gnis:1924449
    {"Harrisville", 4156, 7156},  // gnis:207689
    {"Johnson Park", 4143, 7213},  // gnis:1924491
    {"Kenyonville", 4156, 7205},  // gnis:212490
    {"Killingly", 4150, 7151},  // gnis:213447
    {"Killingly Center", 4150, 7152},  // gnis:208288
    {"Lake Bungee", 4157, 7204},  // gnis:2805990
    {"Lake Chaffee", 4156, 7212},  // gnis:2805992
    {"Mechanicsville", 4156, 7154},  // gnis:208811
    {"Moosup", 4143, 7153},  // gnis:209029
    {"North Ashford", 4157, 7206},  // gnis:212522
    {"North Windham", 4145, 7209},  // gnis:209383
    {"North Woodstock", 4159, 7200},  // gnis:212531
    {"Packer", 4140, 7157},  // gnis:212537
    {"Phoenixville", 4153, 7205},  // gnis:209738
    {"Pineville", 4153, 7151},  // gnis:212544
};

// Windham P-T
const Place kWindhamPToT[] = {
    {"Plainfield", 4141, 7155},  // gnis:209831
    {"Plainfield Village", 4141, 7155},  // gnis:2377851
    {"Pomfret", 4154, 7158},  // gnis:209894
    {"Pomfret Center", 4153, 7158},  // gnis:212547
    {"Pomfret Landing", 4151, 7156},  // gnis:209896
    {"Putnam", 4155, 7155},  // gnis:210020
    {"Putnam Heights", 4154, 7152},  // gnis:210025
    {"Quaddick", 4156, 7149},  // gnis:212551
    {"Quasset Lake", 4155, 7159},  // gnis:2805995
    {"Quebec", 4148, 7153},  // gnis:210052
    {"Quinebaug", 4201, 7157},  // gnis:210055
    {"Rawson", 4148, 7204},  // gnis:212554
    {"Rogers", 4150, 7154},  // gnis:210280
    {"Roseland Park", 4157, 7157},  // gnis:210300
    {"Scotland", 4142, 7205},  // gnis:210705
    {"Sherman Corner", 4146, 7208},  // gnis:210817
    {"South Chaplin", 4147, 7208},  // gnis:210977
    {"South Killingly", 4147, 7150},  // gnis:210992
    {"Sterling", 4142, 7150},  // gnis:211160
    {"Thompson", 4158, 7152},  // gnis:211447
};

// Windham W-W
const Place kWindhamWToW[] = {
    {"Warrenville", 4152, 7210},  // gnis:211824
    {"Wauregan", 4145, 7155},  // gnis:211875
    {"Wauregan Station", 4144, 7154},  // gnis:211877
    {"West Ashford", 4151, 7211},  // gnis:211916
    {"West Thompson", 4157, 7155},  // gnis:212593
    {"West Wauregan", 4145, 7155},  // gnis:212005
    {"West Woodstock", 4157, 7203},  // gnis:212008
    {"Westford", 4155, 7211},  // gnis:212017
    {"Westminster", 4143, 7201},  // gnis:212021
    {"Willimantic", 4143, 7212},  // gnis:212149
    {"Wilsonville", 4201, 7153},  // gnis:212174
    {"Windham", 4142, 7209},  // gnis:212184
    {"Witches Woods", 4157, 7204},  // gnis:2805997
    {"Woodstock", 4157, 7158},  // gnis:212261
};

const Area kFairfieldToLitchfield[] = {
    {"Fairfield A-C", kFairfieldAToC, std::ssize(kFairfieldAToC), 5},
    {"Fairfield C-G", kFairfieldCToG, std::ssize(kFairfieldCToG), 5},
    {"Fairfield G-L", kFairfieldGToL, std::ssize(kFairfieldGToL), 5},
    {"Fairfield L-N", kFairfieldLToN, std::ssize(kFairfieldLToN), 5},
    {"Fairfield O-R", kFairfieldOToR, std::ssize(kFairfieldOToR), 5},
    {"Fairfield R-S", kFairfieldRToS, std::ssize(kFairfieldRToS), 5},
    {"Fairfield S-S", kFairfieldSToS, std::ssize(kFairfieldSToS), 5},
    {"Fairfield T-W", kFairfieldTToW, std::ssize(kFairfieldTToW), 5},
    {"Hartford A-B", kHartfordAToB, std::ssize(kHartfordAToB), 5},
    {"Hartford C-E", kHartfordCToE, std::ssize(kHartfordCToE), 5},
    {"Hartford F-H", kHartfordFToH, std::ssize(kHartfordFToH), 5},
    {"Hartford K-O", kHartfordKToO, std::ssize(kHartfordKToO), 5},
    {"Hartford P-S", kHartfordPToS, std::ssize(kHartfordPToS), 5},
    {"Hartford T-W", kHartfordTToW, std::ssize(kHartfordTToW), 5},
    {"Litchfield A-C", kLitchfieldAToC, std::ssize(kLitchfieldAToC), 5},
    {"Litchfield C-G", kLitchfieldCToG, std::ssize(kLitchfieldCToG), 5},
    {"Litchfield H-L", kLitchfieldHToL, std::ssize(kLitchfieldHToL), 5},
    {"Litchfield M-N", kLitchfieldMToN, std::ssize(kLitchfieldMToN), 5},
    {"Litchfield N-R", kLitchfieldNToR, std::ssize(kLitchfieldNToR), 5},
    {"Litchfield R-T", kLitchfieldRToT, std::ssize(kLitchfieldRToT), 5},
    {"Litchfield T-Y", kLitchfieldTToY, std::ssize(kLitchfieldTToY), 5},
};

const Area kMiddlesexToNewLondon[] = {
    {"Middlesex A-E", kMiddlesexAToE, std::ssize(kMiddlesexAToE), 5},
    {"Middlesex F-L", kMiddlesexFToL, std::ssize(kMiddlesexFToL), 5},
    {"Middlesex M-R", kMiddlesexMToR, std::ssize(kMiddlesexMToR), 5},
    {"Middlesex S-W", kMiddlesexSToW, std::ssize(kMiddlesexSToW), 5},
    {"New Haven A-C", kNewHavenAToC, std::ssize(kNewHavenAToC), 5},
    {"New Haven D-G", kNewHavenDToG, std::ssize(kNewHavenDToG), 5},
    {"New Haven H-M", kNewHavenHToM, std::ssize(kNewHavenHToM), 5},
    {"New Haven M-O", kNewHavenMToO, std::ssize(kNewHavenMToO), 5},
    {"New Haven P-S", kNewHavenPToS, std::ssize(kNewHavenPToS), 5},
    {"New Haven S-W", kNewHavenSToW, std::ssize(kNewHavenSToW), 5},
    {"New Haven W-Y", kNewHavenWToY, std::ssize(kNewHavenWToY), 5},
    {"New London A-C", kNewLondonAToC, std::ssize(kNewLondonAToC), 5},
    {"New London D-G", kNewLondonDToG, std::ssize(kNewLondonDToG), 5},
    {"New London H-L", kNewLondonHToL, std::ssize(kNewLondonHToL), 5},
    {"New London M-N", kNewLondonMToN, std::ssize(kNewLondonMToN), 5},
    {"New London O-S", kNewLondonOToS, std::ssize(kNewLondonOToS), 5},
    {"New London S-Y", kNewLondonSToY, std::ssize(kNewLondonSToY), 5},
};

const Area kTollandToWindham[] = {
    {"Tolland A-L", kTollandAToL, std::ssize(kTollandAToL), 5},
    {"Tolland M-R", kTollandMToR, std::ssize(kTollandMToR), 5},
    {"Tolland S-W", kTollandSToW, std::ssize(kTollandSToW), 5},
    {"Windham A-E", kWindhamAToE, std::ssize(kWindhamAToE), 5},
    {"Windham F-P", kWindhamFToP, std::ssize(kWindhamFToP), 5},
    {"Windham P-T", kWindhamPToT, std::ssize(kWindhamPToT), 5},
    {"Windham W-W", kWindhamWToW, std::ssize(kWindhamWToW), 5},
};

}  // namespace

const std::array<Region, kRegionCount> kInlandRegions = {{
    {"Fairfield - Litchfield", kFairfieldToLitchfield, std::ssize(kFairfieldToLitchfield)},
    {"Middlesex - New London", kMiddlesexToNewLondon, std::ssize(kMiddlesexToNewLondon)},
    {"Tolland - Windham", kTollandToWindham, std::ssize(kTollandToWindham)},
}};

}  // namespace solunex::core
