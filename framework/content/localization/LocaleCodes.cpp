/*
 * Holds the name tables that turn code enumerators into text and text back into enumerators. An
 * enumerator's numeric value is the position of its name: CodeName indexes a table with it, and
 * ParseCode scans from position 1 and casts the position it finds back to the enum. Each table
 * therefore has to stay in step with its enum, with "None" at 0 for an unset code. The template
 * argument of CodeNames selects the table, so the same letters can mean different things in
 * different tables. The arrays are constants with static storage, so the spans and the string
 * views taken from them stay valid for the whole run.
 */
#include "framework/content/localization/LocaleCodes.h"

#include <array>

namespace Tamsel::Localization::Locales {

// Two-letter language codes, the names Locale::Parse looks up for the first part of a tag. "en" is
// folded to "EN", found at position 38 and returned as the enumerator with value 38. A new code
// put in the middle moves every later position, so the enum must gain it at the same place. The
// size must grow as well: one too small does not compile, while one too large leaves empty names
// at the end. ParseCode would match such a name with an empty text, and Parse would then accept ""
// as a language.
static constexpr std::array<std::string_view, 185> kLanguageCodesISO6391Alpha2CodeNames = {
    "None", "AA", "AB", "AE", "AF", "AK", "AM", "AN", "AR", "AS", "AV", "AY", "AZ", "BA", "BE", "BG", "BH", "BI", "BM",
    "BN",   "BO", "BR", "BS", "CA", "CE", "CH", "CO", "CR", "CS", "CU", "CV", "CY", "DA", "DE", "DV", "DZ", "EE", "EL",
    "EN",   "EO", "ES", "ET", "EU", "FA", "FF", "FI", "FJ", "FO", "FR", "FY", "GA", "GD", "GL", "GN", "GU", "GV", "HA",
    "HE",   "HI", "HO", "HR", "HT", "HU", "HY", "HZ", "IA", "ID", "IE", "IG", "II", "IK", "IO", "IS", "IT", "IU", "JA",
    "JV",   "KA", "KG", "KI", "KJ", "KK", "KL", "KM", "KN", "KO", "KR", "KS", "KU", "KV", "KW", "KY", "LA", "LB", "LG",
    "LI",   "LN", "LO", "LT", "LU", "LV", "MG", "MH", "MI", "MK", "ML", "MN", "MR", "MS", "MT", "MY", "NA", "NB", "ND",
    "NE",   "NG", "NL", "NN", "NO", "NR", "NV", "NY", "OC", "OJ", "OM", "OR", "OS", "PA", "PI", "PL", "PS", "PT", "QU",
    "RM",   "RN", "RO", "RU", "RW", "SA", "SC", "SD", "SE", "SG", "SI", "SK", "SL", "SM", "SN", "SO", "SQ", "SR", "SS",
    "ST",   "SU", "SV", "SW", "TA", "TE", "TG", "TH", "TI", "TK", "TL", "TN", "TO", "TR", "TS", "TT", "TW", "TY", "UG",
    "UK",   "UR", "UZ", "VE", "VI", "VO", "WA", "WO", "XH", "YI", "YO", "ZA", "ZH", "ZU",
};
// The array converts to a span that carries its length, 185 here. CodeName checks its index
// against that length and falls back to "None" for a value outside the table.
std::span<const std::string_view> CodeNames<LanguageCodes::ISO6391::Alpha2>::Names() {
    return kLanguageCodesISO6391Alpha2CodeNames;
}

// Three-letter language codes in their bibliographic form, where German is GER and French is FRE.
// Many entries, such as HAW, have no two-letter code, and for those Language::GetTag falls through
// to this name and lowers it. "QAA_QTZ" at position 353 stands for the whole range the standard
// reserves for local use. It is one entry seven characters long, so code must not assume three
// letters here, and "QAB" or another code inside the range is not found.
static constexpr std::array<std::string_view, 488> kLanguageCodesISO6392Alpha3BCodeNames = {
    "None", "AAR",     "ABK", "ACE", "ACH", "ADA", "ADY", "AFA", "AFH", "AFR", "AIN", "AKA", "AKK", "ALB", "ALE", "ALG",
    "ALT",  "AMH",     "ANG", "ANP", "APA", "ARA", "ARC", "ARG", "ARM", "ARN", "ARP", "ART", "ARW", "ASM", "AST", "ATH",
    "AUS",  "AVA",     "AVE", "AWA", "AYM", "AZE", "BAD", "BAI", "BAK", "BAL", "BAM", "BAN", "BAQ", "BAS", "BAT", "BEJ",
    "BEL",  "BEM",     "BEN", "BER", "BHO", "BIH", "BIK", "BIN", "BIS", "BLA", "BNT", "BOS", "BRA", "BRE", "BTK", "BUA",
    "BUG",  "BUL",     "BUR", "BYN", "CAD", "CAI", "CAR", "CAT", "CAU", "CEB", "CEL", "CHA", "CHB", "CHE", "CHG", "CHI",
    "CHK",  "CHM",     "CHN", "CHO", "CHP", "CHR", "CHU", "CHV", "CHY", "CMC", "CNR", "COP", "COR", "COS", "CPE", "CPF",
    "CPP",  "CRE",     "CRH", "CRP", "CSB", "CUS", "CZE", "DAK", "DAN", "DAR", "DAY", "DEL", "DEN", "DGR", "DIN", "DIV",
    "DOI",  "DRA",     "DSB", "DUA", "DUM", "DUT", "DYU", "DZO", "EFI", "EGY", "EKA", "ELX", "ENG", "ENM", "EPO", "EST",
    "EWE",  "EWO",     "FAN", "FAO", "FAT", "FIJ", "FIL", "FIN", "FIU", "FON", "FRE", "FRM", "FRO", "FRR", "FRS", "FRY",
    "FUL",  "FUR",     "GAA", "GAY", "GBA", "GEM", "GEO", "GER", "GEZ", "GIL", "GLA", "GLE", "GLG", "GLV", "GMH", "GOH",
    "GON",  "GOR",     "GOT", "GRB", "GRC", "GRE", "GRN", "GSW", "GUJ", "GWI", "HAI", "HAT", "HAU", "HAW", "HEB", "HER",
    "HIL",  "HIM",     "HIN", "HIT", "HMN", "HMO", "HRV", "HSB", "HUN", "HUP", "IBA", "IBO", "ICE", "IDO", "III", "IJO",
    "IKU",  "ILE",     "ILO", "INA", "INC", "IND", "INE", "INH", "IPK", "IRA", "IRO", "ITA", "JAV", "JBO", "JPN", "JPR",
    "JRB",  "KAA",     "KAB", "KAC", "KAL", "KAM", "KAN", "KAR", "KAS", "KAU", "KAW", "KAZ", "KBD", "KHA", "KHI", "KHM",
    "KHO",  "KIK",     "KIN", "KIR", "KMB", "KOK", "KOM", "KON", "KOR", "KOS", "KPE", "KRC", "KRL", "KRO", "KRU", "KUA",
    "KUM",  "KUR",     "KUT", "LAD", "LAH", "LAM", "LAO", "LAT", "LAV", "LEZ", "LIM", "LIN", "LIT", "LOL", "LOZ", "LTZ",
    "LUA",  "LUB",     "LUG", "LUI", "LUN", "LUO", "LUS", "MAC", "MAD", "MAG", "MAH", "MAI", "MAK", "MAL", "MAN", "MAO",
    "MAP",  "MAR",     "MAS", "MAY", "MDF", "MDR", "MEN", "MGA", "MIC", "MIN", "MIS", "MKH", "MLG", "MLT", "MNC", "MNI",
    "MNO",  "MOH",     "MON", "MOS", "MUL", "MUN", "MUS", "MWL", "MWR", "MYN", "MYV", "NAH", "NAI", "NAP", "NAU", "NAV",
    "NBL",  "NDE",     "NDO", "NDS", "NEP", "NEW", "NIA", "NIC", "NIU", "NNO", "NOB", "NOG", "NON", "NOR", "NQO", "NSO",
    "NUB",  "NWC",     "NYA", "NYM", "NYN", "NYO", "NZI", "OCI", "OJI", "ORI", "ORM", "OSA", "OSS", "OTA", "OTO", "PAA",
    "PAG",  "PAL",     "PAM", "PAN", "PAP", "PAU", "PEO", "PER", "PHI", "PHN", "PLI", "POL", "PON", "POR", "PRA", "PRO",
    "PUS",  "QAA_QTZ", "QUE", "RAJ", "RAP", "RAR", "ROA", "ROH", "ROM", "RUM", "RUN", "RUP", "RUS", "SAD", "SAG", "SAH",
    "SAI",  "SAL",     "SAM", "SAN", "SAS", "SAT", "SCN", "SCO", "SEL", "SEM", "SGA", "SGN", "SHN", "SID", "SIN", "SIO",
    "SIT",  "SLA",     "SLO", "SLV", "SMA", "SME", "SMI", "SMJ", "SMN", "SMO", "SMS", "SNA", "SND", "SNK", "SOG", "SOM",
    "SON",  "SOT",     "SPA", "SRD", "SRN", "SRP", "SRR", "SSA", "SSW", "SUK", "SUN", "SUS", "SUX", "SWA", "SWE", "SYC",
    "SYR",  "TAH",     "TAI", "TAM", "TAT", "TEL", "TEM", "TER", "TET", "TGK", "TGL", "THA", "TIB", "TIG", "TIR", "TIV",
    "TKL",  "TLH",     "TLI", "TMH", "TOG", "TON", "TPI", "TSI", "TSN", "TSO", "TUK", "TUM", "TUP", "TUR", "TUT", "TVL",
    "TWI",  "TYV",     "UDM", "UGA", "UIG", "UKR", "UMB", "UND", "URD", "UZB", "VAI", "VEN", "VIE", "VOL", "VOT", "WAK",
    "WAL",  "WAR",     "WAS", "WEL", "WEN", "WLN", "WOL", "XAL", "XHO", "YAO", "YAP", "YID", "YOR", "YPK", "ZAP", "ZBL",
    "ZEN",  "ZGH",     "ZHA", "ZND", "ZUL", "ZUN", "ZXX", "ZZA",
};
// Used for both the tag and the printed form of a language. The views that CodeName takes from
// this span point into the array, so callers copy the text only when they want to change it, as
// LocaleLowerText does.
std::span<const std::string_view> CodeNames<LanguageCodes::ISO6392::Alpha3B>::Names() {
    return kLanguageCodesISO6392Alpha3BCodeNames;
}

// Three-letter codes in their terminological form, listed just for languages whose form differs
// from the bibliographic one: DEU here is GER in the table above, and ZHO is CHI. A language with
// a single form, such as English with ENG, has no entry, so None in this field is normal and does
// not mean the language is unknown. On the left side of Language::Matches such a None accepts
// whatever the other record holds.
static constexpr std::array<std::string_view, 21> kLanguageCodesISO6392Alpha3TCodeNames = {
    "None", "BOD", "CES", "CYM", "DEU", "ELL", "EUS", "FAS", "FRA", "HYE", "ISL",
    "KAT",  "MKD", "MRI", "MSA", "MYA", "NLD", "RON", "SLK", "SQI", "ZHO",
};
// Language::GetTag reaches these names last, after the two-letter and the bibliographic code, so
// they shape a tag only when both of those are unset.
std::span<const std::string_view> CodeNames<LanguageCodes::ISO6392::Alpha3T>::Names() {
    return kLanguageCodesISO6392Alpha3TCodeNames;
}

// Two-letter region codes. They share many spellings with the language table but not the
// positions: AR is 8 there, for Arabic, and 10 here, for Argentina. Locale::Parse keeps the two
// apart by the place in the tag, searching here only after the first part. A spelling that is
// absent is ignored, not reported: the United Kingdom is listed as GB, so "en-UK" finds no region
// while "en-GB" does.
static constexpr std::array<std::string_view, 250> kRegionCodesISO31662Alpha2CodeNames = {
    "None", "AD", "AE", "AF", "AG", "AI", "AL", "AM", "AO", "AQ", "AR", "AS", "AT", "AU", "AW", "AX", "AZ", "BA",
    "BB",   "BD", "BE", "BF", "BG", "BH", "BI", "BJ", "BL", "BM", "BN", "BO", "BQ", "BR", "BS", "BT", "BV", "BW",
    "BY",   "BZ", "CA", "CC", "CD", "CF", "CG", "CH", "CI", "CK", "CL", "CM", "CN", "CO", "CR", "CU", "CV", "CW",
    "CX",   "CY", "CZ", "DE", "DJ", "DK", "DM", "DO", "DZ", "EC", "EE", "EG", "EH", "ER", "ES", "ET", "FI", "FJ",
    "FK",   "FM", "FO", "FR", "GA", "GB", "GD", "GE", "GF", "GG", "GH", "GI", "GL", "GM", "GN", "GP", "GQ", "GR",
    "GS",   "GT", "GU", "GW", "GY", "HK", "HM", "HN", "HR", "HT", "HU", "ID", "IE", "IL", "IM", "IN", "IO", "IQ",
    "IR",   "IS", "IT", "JE", "JM", "JO", "JP", "KE", "KG", "KH", "KI", "KM", "KN", "KP", "KR", "KW", "KY", "KZ",
    "LA",   "LB", "LC", "LI", "LK", "LR", "LS", "LT", "LU", "LV", "LY", "MA", "MC", "MD", "ME", "MF", "MG", "MH",
    "MK",   "ML", "MM", "MN", "MO", "MP", "MQ", "MR", "MS", "MT", "MU", "MV", "MW", "MX", "MY", "MZ", "NA", "NC",
    "NE",   "NF", "NG", "NI", "NL", "NO", "NP", "NR", "NU", "NZ", "OM", "PA", "PE", "PF", "PG", "PH", "PK", "PL",
    "PM",   "PN", "PR", "PS", "PT", "PW", "PY", "QA", "RE", "RO", "RS", "RU", "RW", "SA", "SB", "SC", "SD", "SE",
    "SG",   "SH", "SI", "SJ", "SK", "SL", "SM", "SN", "SO", "SR", "SS", "ST", "SV", "SX", "SY", "SZ", "TC", "TD",
    "TF",   "TG", "TH", "TJ", "TK", "TL", "TM", "TN", "TO", "TR", "TT", "TV", "TW", "TZ", "UA", "UG", "UM", "US",
    "UY",   "UZ", "VA", "VC", "VE", "VG", "VI", "VN", "VU", "WF", "WS", "YE", "YT", "ZA", "ZM", "ZW",
};
// Region::GetTag returns these names unchanged, so their upper case is also the case of the region
// in a finished tag, as in "fr-CA".
std::span<const std::string_view> CodeNames<RegionCodes::ISO31662::Alpha2>::Names() {
    return kRegionCodesISO31662Alpha2CodeNames;
}

// Three-letter region codes, in alphabetical order of their own. The table is as long as the
// two-letter one, but equal positions are not the same region: position 1 is AD, Andorra, there
// and ABW, Aruba, here, and the United States is 233 there and 235 here. Casting one enum to the
// other would silently change the country, so going from one code to the other needs a lookup in
// reference data.
static constexpr std::array<std::string_view, 250> kRegionCodesISO31662Alpha3CodeNames = {
    "None", "ABW", "AFG", "AGO", "AIA", "ALA", "ALB", "AND", "ARE", "ARG", "ARM", "ASM", "ATA", "ATF", "ATG", "AUS",
    "AUT",  "AZE", "BDI", "BEL", "BEN", "BES", "BFA", "BGD", "BGR", "BHR", "BHS", "BIH", "BLM", "BLR", "BLZ", "BMU",
    "BOL",  "BRA", "BRB", "BRN", "BTN", "BVT", "BWA", "CAF", "CAN", "CCK", "CHE", "CHL", "CHN", "CIV", "CMR", "COD",
    "COG",  "COK", "COL", "COM", "CPV", "CRI", "CUB", "CUW", "CXR", "CYM", "CYP", "CZE", "DEU", "DJI", "DMA", "DNK",
    "DOM",  "DZA", "ECU", "EGY", "ERI", "ESH", "ESP", "EST", "ETH", "FIN", "FJI", "FLK", "FRA", "FRO", "FSM", "GAB",
    "GBR",  "GEO", "GGY", "GHA", "GIB", "GIN", "GLP", "GMB", "GNB", "GNQ", "GRC", "GRD", "GRL", "GTM", "GUF", "GUM",
    "GUY",  "HKG", "HMD", "HND", "HRV", "HTI", "HUN", "IDN", "IMN", "IND", "IOT", "IRL", "IRN", "IRQ", "ISL", "ISR",
    "ITA",  "JAM", "JEY", "JOR", "JPN", "KAZ", "KEN", "KGZ", "KHM", "KIR", "KNA", "KOR", "KWT", "LAO", "LBN", "LBR",
    "LBY",  "LCA", "LIE", "LKA", "LSO", "LTU", "LUX", "LVA", "MAC", "MAF", "MAR", "MCO", "MDA", "MDG", "MDV", "MEX",
    "MHL",  "MKD", "MLI", "MLT", "MMR", "MNE", "MNG", "MNP", "MOZ", "MRT", "MSR", "MTQ", "MUS", "MWI", "MYS", "MYT",
    "NAM",  "NCL", "NER", "NFK", "NGA", "NIC", "NIU", "NLD", "NOR", "NPL", "NRU", "NZL", "OMN", "PAK", "PAN", "PCN",
    "PER",  "PHL", "PLW", "PNG", "POL", "PRI", "PRK", "PRT", "PRY", "PSE", "PYF", "QAT", "REU", "ROU", "RUS", "RWA",
    "SAU",  "SDN", "SEN", "SGP", "SGS", "SHN", "SJM", "SLB", "SLE", "SLV", "SMR", "SOM", "SPM", "SRB", "SSD", "STP",
    "SUR",  "SVK", "SVN", "SWE", "SWZ", "SXM", "SYC", "SYR", "TCA", "TCD", "TGO", "THA", "TJK", "TKL", "TKM", "TLS",
    "TON",  "TTO", "TUN", "TUR", "TUV", "TWN", "TZA", "UGA", "UKR", "UMI", "URY", "USA", "UZB", "VAT", "VCT", "VEN",
    "VGB",  "VIR", "VNM", "VUT", "WLF", "WSM", "YEM", "ZAF", "ZMB", "ZWE",
};
// Region::GetTag uses these names when no two-letter code is set. Some are spelled like language
// codes, such as CYM, which is the Cayman Islands here and Welsh among the terminological codes.
std::span<const std::string_view> CodeNames<RegionCodes::ISO31662::Alpha3>::Names() {
    return kRegionCodesISO31662Alpha3CodeNames;
}

// Country numbers as three digits with leading zeros. The "_" is there because a C++ enumerator
// cannot begin with a digit, and it is part of the stored name, so a search for "840" fails where
// "_840" succeeds. The zeros count too: ParseCode compares lengths first, so "_4" does not find
// "_004".
static constexpr std::array<std::string_view, 250> kRegionCodesISO31662NumericCodeNames = {
    "None", "_004", "_008", "_010", "_012", "_016", "_020", "_024", "_028", "_031", "_032", "_036", "_040", "_044",
    "_048", "_050", "_051", "_052", "_056", "_060", "_064", "_068", "_070", "_072", "_074", "_076", "_084", "_086",
    "_090", "_092", "_096", "_100", "_104", "_108", "_112", "_116", "_120", "_124", "_132", "_136", "_140", "_144",
    "_148", "_152", "_156", "_158", "_162", "_166", "_170", "_174", "_175", "_178", "_180", "_184", "_188", "_191",
    "_192", "_196", "_203", "_204", "_208", "_212", "_214", "_218", "_222", "_226", "_231", "_232", "_233", "_234",
    "_238", "_239", "_242", "_246", "_248", "_250", "_254", "_258", "_260", "_262", "_266", "_268", "_270", "_275",
    "_276", "_288", "_292", "_296", "_300", "_304", "_308", "_312", "_316", "_320", "_324", "_328", "_332", "_334",
    "_336", "_340", "_344", "_348", "_352", "_356", "_360", "_364", "_368", "_372", "_376", "_380", "_384", "_388",
    "_392", "_398", "_400", "_404", "_408", "_410", "_414", "_417", "_418", "_422", "_426", "_428", "_430", "_434",
    "_438", "_440", "_442", "_446", "_450", "_454", "_458", "_462", "_466", "_470", "_474", "_478", "_480", "_484",
    "_492", "_496", "_498", "_499", "_500", "_504", "_508", "_512", "_516", "_520", "_524", "_528", "_531", "_533",
    "_534", "_535", "_540", "_548", "_554", "_558", "_562", "_566", "_570", "_574", "_578", "_580", "_581", "_583",
    "_584", "_585", "_586", "_591", "_598", "_600", "_604", "_608", "_612", "_616", "_620", "_624", "_626", "_630",
    "_634", "_638", "_642", "_643", "_646", "_652", "_654", "_659", "_660", "_662", "_663", "_666", "_670", "_674",
    "_678", "_682", "_686", "_688", "_690", "_694", "_702", "_703", "_704", "_705", "_706", "_710", "_716", "_724",
    "_728", "_729", "_732", "_740", "_744", "_748", "_752", "_756", "_760", "_762", "_764", "_768", "_772", "_776",
    "_780", "_784", "_788", "_792", "_795", "_796", "_798", "_800", "_804", "_807", "_818", "_826", "_831", "_832",
    "_833", "_834", "_840", "_850", "_854", "_858", "_860", "_862", "_876", "_882", "_887", "_894",
};
// These names belong to a different enum than Region::Numeric, which takes the UN table below.
// Convert between the two by name, not by value: _840 is at position 240 here, and position 240 of
// the UN table is _716, another country.
std::span<const std::string_view> CodeNames<RegionCodes::ISO31662::Numeric>::Names() {
    return kRegionCodesISO31662NumericCodeNames;
}

// UN area numbers, which cover countries and also larger areas such as _001 for the world, _150
// for Europe and _419 for Latin America and the Caribbean. Those areas have no entry in the
// country table above, which is why Region::Numeric uses this one. For "es-419" Parse adds the
// "_", finds no script and no two-letter region of that name, and then finds "_419" here at
// position 151.
static constexpr std::array<std::string_view, 283> kRegionCodesUnm49NumericCodeNames = {
    "None", "_001", "_002", "_003", "_004", "_005", "_008", "_009", "_010", "_011", "_012", "_013", "_014", "_015",
    "_016", "_017", "_018", "_019", "_020", "_021", "_024", "_028", "_029", "_030", "_031", "_032", "_034", "_035",
    "_036", "_039", "_040", "_044", "_048", "_050", "_051", "_052", "_053", "_054", "_056", "_057", "_060", "_061",
    "_064", "_068", "_070", "_072", "_074", "_076", "_084", "_086", "_090", "_092", "_096", "_100", "_104", "_108",
    "_112", "_116", "_120", "_124", "_132", "_136", "_140", "_142", "_143", "_144", "_145", "_148", "_150", "_151",
    "_152", "_154", "_155", "_156", "_158", "_162", "_166", "_170", "_174", "_175", "_178", "_180", "_184", "_188",
    "_191", "_192", "_196", "_202", "_203", "_204", "_208", "_212", "_214", "_218", "_222", "_226", "_231", "_232",
    "_233", "_234", "_238", "_239", "_242", "_246", "_248", "_250", "_254", "_258", "_260", "_262", "_266", "_268",
    "_270", "_275", "_276", "_288", "_292", "_296", "_300", "_304", "_308", "_312", "_316", "_320", "_324", "_328",
    "_332", "_334", "_336", "_340", "_344", "_348", "_352", "_356", "_360", "_364", "_368", "_372", "_376", "_380",
    "_384", "_388", "_392", "_398", "_400", "_404", "_408", "_410", "_414", "_417", "_418", "_419", "_422", "_426",
    "_428", "_430", "_434", "_438", "_440", "_442", "_446", "_450", "_454", "_458", "_462", "_466", "_470", "_474",
    "_478", "_480", "_484", "_492", "_496", "_498", "_499", "_500", "_504", "_508", "_512", "_516", "_520", "_524",
    "_528", "_531", "_533", "_534", "_535", "_540", "_548", "_554", "_558", "_562", "_566", "_570", "_574", "_578",
    "_580", "_581", "_583", "_584", "_585", "_586", "_591", "_598", "_600", "_604", "_608", "_612", "_616", "_620",
    "_624", "_626", "_630", "_634", "_638", "_642", "_643", "_646", "_652", "_654", "_659", "_660", "_662", "_663",
    "_666", "_670", "_674", "_678", "_680", "_682", "_686", "_688", "_690", "_694", "_702", "_703", "_704", "_705",
    "_706", "_710", "_716", "_724", "_728", "_729", "_732", "_740", "_744", "_748", "_752", "_756", "_760", "_762",
    "_764", "_768", "_772", "_776", "_780", "_784", "_788", "_792", "_795", "_796", "_798", "_800", "_804", "_807",
    "_818", "_826", "_830", "_831", "_832", "_833", "_834", "_840", "_850", "_854", "_858", "_860", "_862", "_876",
    "_882", "_887", "_894",
};
// Parse searches this table last, after the script and the two-letter region. Region::GetTag cuts
// the first character off a name from here, so each entry after "None" must keep its leading "_".
std::span<const std::string_view> CodeNames<RegionCodes::Unm49::Numeric>::Names() {
    return kRegionCodesUnm49NumericCodeNames;
}

// Four-letter script codes, stored in upper case although a tag shows them in title case: "hans"
// is folded to "HANS", found at position 57, and Script::GetTag turns it back into "Hans".
// ParseCode folds only the text it is given, not the table, so an entry written "Hans" would not
// be found in a search without case. QAAA and QABX are the first and last code of the private-use
// range. Just these two ends are listed, so "Qaab" is not recognised as a script.
static constexpr std::array<std::string_view, 200> kScriptCodesISO15924Alpha4CodeNames = {
    "None", "ADLM", "AFAK", "AGHB", "AHOM", "ARAB", "ARAN", "ARMI", "ARMN", "AVST", "BALI", "BAMU", "BASS", "BATK",
    "BENG", "BHKS", "BLIS", "BOPO", "BRAH", "BRAI", "BUGI", "BUHD", "CAKM", "CANS", "CARI", "CHAM", "CHER", "CIRT",
    "COPT", "CPMN", "CPRT", "CYRL", "CYRS", "DEVA", "DOGR", "DSRT", "DUPL", "EGYD", "EGYH", "EGYP", "ELBA", "ELYM",
    "ETHI", "GEOK", "GEOR", "GLAG", "GONG", "GONM", "GOTH", "GRAN", "GREK", "GUJR", "GURU", "HANB", "HANG", "HANI",
    "HANO", "HANS", "HANT", "HATR", "HEBR", "HIRA", "HLUW", "HMNG", "HMNP", "HRKT", "HUNG", "INDS", "ITAL", "JAMO",
    "JAVA", "JPAN", "JURC", "KALI", "KANA", "KHAR", "KHMR", "KHOJ", "KITL", "KITS", "KNDA", "KORE", "KPEL", "KTHI",
    "LANA", "LAOO", "LATF", "LATG", "LATN", "LEKE", "LEPC", "LIMB", "LINA", "LINB", "LISU", "LOMA", "LYCI", "LYDI",
    "MAHJ", "MAKA", "MAND", "MANI", "MARC", "MAYA", "MEDF", "MEND", "MERC", "MERO", "MLYM", "MODI", "MONG", "MOON",
    "MROO", "MTEI", "MULT", "MYMR", "NAND", "NARB", "NBAT", "NEWA", "NKDB", "NKGB", "NKOO", "NSHU", "OGAM", "OLCK",
    "ORKH", "ORYA", "OSGE", "OSMA", "PALM", "PAUC", "PERM", "PHAG", "PHLI", "PHLP", "PHLV", "PHNX", "PIQD", "PLRD",
    "PRTI", "QAAA", "QABX", "RJNG", "ROHG", "RORO", "RUNR", "SAMR", "SARA", "SARB", "SAUR", "SGNW", "SHAW", "SHRD",
    "SHUI", "SIDD", "SIND", "SINH", "SOGD", "SOGO", "SORA", "SOYO", "SUND", "SYLO", "SYRC", "SYRE", "SYRJ", "SYRN",
    "TAGB", "TAKR", "TALE", "TALU", "TAML", "TANG", "TAVT", "TELU", "TENG", "TFNG", "TGLG", "THAA", "THAI", "TIBT",
    "TIRH", "UGAR", "VAII", "VISP", "WARA", "WCHO", "WOLE", "XPEO", "XSUX", "YIII", "ZANB", "ZINH", "ZMTH", "ZSYE",
    "ZSYM", "ZXXX", "ZYYY", "ZZZZ",
};
// Parse tries this table first for every part after the language. That cannot take a region away,
// because the names here have four letters, while regions have two and numbers have four
// characters with the "_".
std::span<const std::string_view> CodeNames<ScriptCodes::ISO15924::Alpha4>::Names() {
    return kScriptCodesISO15924Alpha4CodeNames;
}

// Numbers of the script codes, with the same "_" and leading zeros as the region numbers. They run
// in numeric order, not in the order of the letters above, so positions do not line up although
// both tables have 200 entries: position 56 holds _215, the number of Latin, while position 56
// above is HANO and LATN is at 88. _900 and _949 are the numbers of the two private-use ends.
static constexpr std::array<std::string_view, 200> kScriptCodesISO15924NumericCodeNames = {
    "None", "_020", "_030", "_040", "_050", "_060", "_070", "_080", "_085", "_090", "_095", "_100", "_101", "_105",
    "_106", "_115", "_116", "_120", "_123", "_124", "_125", "_126", "_127", "_128", "_130", "_131", "_132", "_133",
    "_134", "_135", "_136", "_137", "_138", "_139", "_140", "_141", "_142", "_145", "_159", "_160", "_161", "_165",
    "_166", "_167", "_170", "_175", "_176", "_199", "_200", "_201", "_202", "_204", "_206", "_210", "_211", "_212",
    "_215", "_216", "_217", "_218", "_219", "_220", "_221", "_225", "_226", "_227", "_230", "_239", "_240", "_241",
    "_250", "_259", "_260", "_261", "_262", "_263", "_265", "_280", "_281", "_282", "_283", "_284", "_285", "_286",
    "_287", "_288", "_290", "_291", "_292", "_293", "_300", "_302", "_305", "_310", "_311", "_312", "_313", "_314",
    "_315", "_316", "_317", "_318", "_319", "_320", "_321", "_322", "_323", "_324", "_325", "_326", "_327", "_328",
    "_329", "_330", "_331", "_332", "_333", "_334", "_335", "_336", "_337", "_338", "_339", "_340", "_343", "_344",
    "_345", "_346", "_347", "_348", "_349", "_350", "_351", "_352", "_353", "_354", "_355", "_356", "_357", "_358",
    "_359", "_360", "_361", "_362", "_363", "_364", "_365", "_366", "_367", "_370", "_371", "_372", "_373", "_398",
    "_399", "_400", "_401", "_402", "_403", "_410", "_411", "_412", "_413", "_420", "_430", "_435", "_436", "_437",
    "_438", "_439", "_440", "_445", "_450", "_451", "_460", "_470", "_480", "_499", "_500", "_501", "_502", "_503",
    "_505", "_510", "_520", "_530", "_550", "_570", "_610", "_620", "_755", "_900", "_949", "_993", "_994", "_995",
    "_996", "_997", "_998", "_999",
};
// A script number and a region number can have the same text, for example _020 and _040, so the
// enum type passed to ParseCode decides which meaning is found.
std::span<const std::string_view> CodeNames<ScriptCodes::ISO15924::Numeric>::Names() {
    return kScriptCodesISO15924NumericCodeNames;
}

}  // namespace Tamsel::Localization::Locales
