// Fixtures made once with the openssl command (never with the code under
// test): two RSA 2048 key pairs and an RSA 1024 one, whose private keys were
// thrown away. kTrustedKeyXml and the signature files come from
// scripts/sign-internal-device-file (openssl dgst -sha1 -sign, the modulus and
// exponent of openssl rsa -text); the certificates from openssl req -x509,
// and each pin is openssl rsa -RSAPublicKey_out -outform DER as upper-case hex.
#pragma once

namespace DeviceFixtures {

/// The payload the signature files sign.
inline constexpr const char* kPayload = "Rallux internal test device 2026";

/// The signer's public key in XML form: the trusted key.
inline constexpr const char* kTrustedKeyXml =
    "<RSAKeyValue><Modulus>vpfRpuIsjNSbY5yB4QHr8hxR7vf4orookiKkGackRCrcrTAOih5g7Vz04QvVCWM5DbGlT4pKpSeg1j"
    "sPznnJBmr8yZHfnFBA6FFSBLh6H0mg9jOSLD8OynmtJlVXFc5J8ri8bD5em2ozkaIvRihzrYiLAf3ZExlJ5/9R7nT/hALsQFpLq6"
    "Ut+fzJD7oSMmlFmLpDgho0uZ0aOB3aGlrtfDTO5rbaP0SH6l+hu9bm3OJG4tYBLCiKCNWqSAM37Q+qjnJwTRBf5VOkbFtIY/oKgl"
    "nWFdeU9spxqnmBhzEmn1x4f2jmlyvNS0XBzLu8JqtHX97rg5kgrJb88RU+uBln7Q==</Modulus><Exponent>AQAB</Exponent"
    "></RSAKeyValue>";

/// The payload signed by the trusted key, which the file also carries.
inline constexpr const char* kSignedByTrustedKey =
    "<RSAKeyValue><Modulus>vpfRpuIsjNSbY5yB4QHr8hxR7vf4orookiKkGackRCrcrTAOih5g7Vz04QvVCWM5DbGlT4pKpSeg1j"
    "sPznnJBmr8yZHfnFBA6FFSBLh6H0mg9jOSLD8OynmtJlVXFc5J8ri8bD5em2ozkaIvRihzrYiLAf3ZExlJ5/9R7nT/hALsQFpLq6"
    "Ut+fzJD7oSMmlFmLpDgho0uZ0aOB3aGlrtfDTO5rbaP0SH6l+hu9bm3OJG4tYBLCiKCNWqSAM37Q+qjnJwTRBf5VOkbFtIY/oKgl"
    "nWFdeU9spxqnmBhzEmn1x4f2jmlyvNS0XBzLu8JqtHX97rg5kgrJb88RU+uBln7Q==</Modulus><Exponent>AQAB</Exponent"
    "><Signature>GhhVeT5tdqGq/3yK/kXp9BCc/Q8PEtFBv1e9Bqjo+H2wouI00P0sJmloVyQFb1lFydQnz4GVuuhTLo73eGKikaX1"
    "dOdSxOtLufzjnQhPx0ArAocngWeiXIpc1fYckf8L3K7Qoyvt1mcIlLwx9EB+48r+W1uhlzsja+0+PItCRVKdDftvje1+CRXCnIPc"
    "Gqwae6jdilGkcfw3Kgis1CClPYukBmbLlvX1WTBbu9OQTszad0kayVcppbR2CvfKZdTBhyjuSMe64Zoug/hAUzQarCgRdKx9y/KM"
    "fObzJt9YRVIJfSwngMPD+pZNTclAPjQxMMyWBS+d9ltpm3LLcPmCsQ==</Signature></RSAKeyValue>";

/// The payload signed by another key, which the file carries in place of the trusted one.
inline constexpr const char* kSignedByOtherKey =
    "<RSAKeyValue><Modulus>rAys+Ogkj286F5ynAPp//pcCNXGTBdcBB0n609BlTdVonXXs3KXruIVj/3dVoxDXqpweN9IpFl08ks"
    "q4V2b2Ti3j3PgjWRPg+hLLmcIinTLer4L8Xvvnzu1buy1UmuY6aE0AZCAIyJ++dCULYFc52UIghdtPD4841SuG65yJaIc8c6uTuz"
    "/kRIbk7SxvUmPbuptjCyZL5mnP+EyIw/q4XeFmY0QZoftfgTzhxFHaAYHLH/5e7RVXZYTXI7WHGEJYujBQKJKkERP4eXg4qOyhzM"
    "oxhfPSR8vk9n2zKjDsIG8ZVE88bC84U8JSl1hK85c0mpEW5SEIQk/pA7jWifz7ew==</Modulus><Exponent>AQAB</Exponent"
    "><Signature>caQbdFDaJQnE7mqfq+g+BmF0xGI1YJH4RV1WOkgZ2hkkATdY3TqAk5wOGhi+7Tet4KGXkkv21QVE3gfq/Z0ZFfJH"
    "GyawMdVk+55AxLq5xsg8cY1Nkhqx3umrxeWW8uUxqGp2PSlm3t4SLFqMI183ZU8Hz006NzL6C0qJTaWhU38ZnHEGMtml2C19X8WG"
    "/dIdWkvfg51sghYz4EnQuniHa/MQKCl2RukA1ArVs1rG0l1MElQVU4HRf6PX2pjSJwUl450jwsxZtl+b/dG9ctKJ6F4XSRcMGDV3"
    "DCTYTxROEOlNpH6XuJf7uvSO8/oByVqgQ864MMMmlabXzJloByVZZQ==</Signature></RSAKeyValue>";

/// A self-signed certificate (base64 DER) of the trusted key's pair, and its pin.
inline constexpr const char* kOfficeCertificate =
    "MIIDDTCCAfWgAwIBAgIUCT1bUelEFZPGnhyCOrLoWTxsts4wDQYJKoZIhvcNAQELBQAwFjEUMBIGA1UEAwwLb2ZmaWNlLnRlc3Qw"
    "HhcNMjYxMjMwMDk0OTMzWhcNMzYxMjI3MDk0OTMzWjAWMRQwEgYDVQQDDAtvZmZpY2UudGVzdDCCASIwDQYJKoZIhvcNAQEBBQAD"
    "ggEPADCCAQoCggEBAL6X0abiLIzUm2OcgeEB6/IcUe73+KK6KJIipBmnJEQq3K0wDooeYO1c9OEL1QljOQ2xpU+KSqUnoNY7D855"
    "yQZq/MmR35xQQOhRUgS4eh9JoPYzkiw/Dsp5rSZVVxXOSfK4vGw+XptqM5GiL0Yoc62IiwH92RMZSef/Ue50/4QC7EBaS6ulLfn8"
    "yQ+6EjJpRZi6Q4IaNLmdGjgd2hpa7Xw0zua22j9Eh+pfobvW5tziRuLWASwoigjVqkgDN+0Pqo5ycE0QX+VTpGxbSGP6CoJZ1hXX"
    "lPbKcap5gYcxJp9ceH9o5pcrzUtFwcy7vCarR1/e64OZIKyW/PEVPrgZZ+0CAwEAAaNTMFEwHQYDVR0OBBYEFH50FBeL5VcbG9ah"
    "nxLDBvc/fvPuMB8GA1UdIwQYMBaAFH50FBeL5VcbG9ahnxLDBvc/fvPuMA8GA1UdEwEB/wQFMAMBAf8wDQYJKoZIhvcNAQELBQAD"
    "ggEBAJjGN1/lQ4ccRWqwaLztqX3v6BTebGKvS7RZhNOeW/H2/UILetxwf+eRFeAoD6JlWUqDakqfAnHAi9evkWTv+vFtjYi/0MSu"
    "ynnA1szASNPdk+pnmeDMz1zDoGfPWqfnQNNYBDsIXQpV5zj+A/RJWD/vgIJTQMbrufAMqjgycvXNTm18ZrZHA8y1tWvBX5V3jJEf"
    "wLycVVlOh94FPIYiXGAWnxtFthuwSe4tAvqGf3XLZqAc4bnLYFnlSPfn244QjXqcW2JyRJ/e8CcK7ws0bk2PBrtHKhE6MxWV8JlJ"
    "nfrMoPP2GCRnM2twvmo6jHoWDfH8s/Oo//P3tYlSR6YiLNQ=";
inline constexpr const char* kOfficePin =
    "3082010A0282010100BE97D1A6E22C8CD49B639C81E101EBF21C51EEF7F8A2BA289222A419A724442ADCAD300E8A1E60ED5C"
    "F4E10BD50963390DB1A54F8A4AA527A0D63B0FCE79C9066AFCC991DF9C5040E8515204B87A1F49A0F633922C3F0ECA79AD26"
    "555715CE49F2B8BC6C3E5E9B6A3391A22F462873AD888B01FDD9131949E7FF51EE74FF8402EC405A4BABA52DF9FCC90FBA12"
    "32694598BA43821A34B99D1A381DDA1A5AED7C34CEE6B6DA3F4487EA5FA1BBD6E6DCE246E2D6012C288A08D5AA480337ED0F"
    "AA8E72704D105FE553A46C5B4863FA0A8259D615D794F6CA71AA79818731269F5C787F68E6972BCD4B45C1CCBBBC26AB475F"
    "DEEB839920AC96FCF1153EB81967ED0203010001";

/// A self-signed certificate (base64 DER) of an RSA 1024 key, and its pin (140 bytes).
inline constexpr const char* kShortCertificate =
    "MIICBjCCAW+gAwIBAgIUHs9ke1D7J2LDS+WfulQOHI2QAcQwDQYJKoZIhvcNAQELBQAwFTETMBEGA1UEAwwKc2hvcnQudGVzdDAe"
    "Fw0yNjEyMzAwOTQ5MzNaFw0zNjEyMjcwOTQ5MzNaMBUxEzARBgNVBAMMCnNob3J0LnRlc3QwgZ8wDQYJKoZIhvcNAQEBBQADgY0A"
    "MIGJAoGBALnhl9/3I08aQAxkhqQQTsSB9ZaHeLKVYTV57a9Zhl0QjGqn9QZKNcOG+ZXzmyB2ioyfeCQi1CSbkwV5dcs3CbVhnLx3"
    "Cly2NCZ6MdINvXS359yHZqcK/HmHrbMh1Mi7TsMejQ005t6nWM3Qc6PGo7E7ybumAnwbgabKqej5rAGtAgMBAAGjUzBRMB0GA1Ud"
    "DgQWBBSEnY6U5et28gJwlHrR9zHcK0VVMTAfBgNVHSMEGDAWgBSEnY6U5et28gJwlHrR9zHcK0VVMTAPBgNVHRMBAf8EBTADAQH/"
    "MA0GCSqGSIb3DQEBCwUAA4GBAAxeta+WUYhulJ4q+7fjc+oqabVwWzb8KpCxZIU1tz7HcQPkjX8eSgzsvLKiifyEt1mejnOpzYD6"
    "5g1so6zY04up+Y0DMvcYpro9UvHC0XbB72ABGn5TkkotF61Kt6sYbNn9fDyeC84dAAwMyhLDu8sHfWQs3VnQb5eBzSytqXWF";
inline constexpr const char* kShortPin =
    "30818902818100B9E197DFF7234F1A400C6486A4104EC481F5968778B295613579EDAF59865D108C6AA7F5064A35C386F995"
    "F39B20768A8C9F782422D4249B93057975CB3709B5619CBC770A5CB634267A31D20DBD74B7E7DC8766A70AFC7987ADB321D4"
    "C8BB4EC31E8D0D34E6DEA758CDD073A3C6A3B13BC9BBA6027C1B81A6CAA9E8F9AC01AD0203010001";

}  // namespace DeviceFixtures
