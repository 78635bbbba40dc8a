<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.2" tiledversion="1.2.3" name="map_boss" tilewidth="32" tileheight="32" tilecount="184" columns="8">
 <image source="../../../Atlas/map0101.png" width="256" height="736"/>
 <terraintypes>
  <terrain name="5002" tile="0"/>
  <terrain name="5007" tile="1"/>
  <terrain name="5008" tile="2"/>
  <terrain name="5009" tile="3"/>
  <terrain name="5010" tile="4"/>
  <terrain name="5011" tile="5"/>
  <terrain name="5012" tile="6"/>
  <terrain name="5013" tile="7"/>
  <terrain name="5014" tile="8"/>
  <terrain name="5015" tile="9"/>
  <terrain name="5016" tile="31"/>
  <terrain name="5017" tile="32"/>
  <terrain name="5018" tile="33"/>
  <terrain name="5019" tile="34"/>
  <terrain name="5020" tile="35"/>
  <terrain name="5021" tile="36"/>
  <terrain name="5022" tile="37"/>
  <terrain name="5023" tile="38"/>
  <terrain name="5024" tile="39"/>
  <terrain name="5025" tile="40"/>
  <terrain name="5026" tile="41"/>
  <terrain name="5038" tile="42"/>
  <terrain name="5039" tile="43"/>
  <terrain name="5040" tile="44"/>
  <terrain name="5041" tile="45"/>
  <terrain name="5027" tile="126"/>
  <terrain name="5028" tile="127"/>
  <terrain name="5029" tile="128"/>
  <terrain name="5030" tile="129"/>
  <terrain name="5031" tile="130"/>
  <terrain name="5032" tile="131"/>
  <terrain name="5033" tile="132"/>
  <terrain name="5034" tile="133"/>
  <terrain name="5035" tile="134"/>
  <terrain name="5036" tile="135"/>
  <terrain name="5037" tile="136"/>
  <terrain name="5042" tile="137"/>
  <terrain name="5043" tile="138"/>
  <terrain name="5044" tile="139"/>
  <terrain name="5045" tile="140"/>
  <terrain name="5046" tile="141"/>
  <terrain name="5001" tile="150"/>
  <terrain name="5003" tile="151"/>
  <terrain name="5004" tile="152"/>
  <terrain name="5005" tile="160"/>
  <terrain name="5006" tile="161"/>
 </terraintypes>
</tileset>
