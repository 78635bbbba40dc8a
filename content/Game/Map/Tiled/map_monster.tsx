<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.2" tiledversion="1.2.3" name="map_monster" tilewidth="32" tileheight="32" tilecount="128" columns="8">
 <image source="../../../Atlas/map0101.png" width="256" height="512"/>
 <terraintypes>
  <terrain name="3001" tile="10"/>
  <terrain name="3003" tile="11"/>
  <terrain name="3005" tile="12"/>
  <terrain name="3006" tile="13"/>
  <terrain name="3008" tile="14"/>
  <terrain name="3009" tile="15"/>
  <terrain name="3011" tile="16"/>
  <terrain name="3012" tile="17"/>
  <terrain name="3013" tile="18"/>
  <terrain name="3024" tile="19"/>
  <terrain name="3068" tile="30"/>
  <terrain name="3010" tile="46"/>
  <terrain name="3016" tile="47"/>
  <terrain name="3017" tile="48"/>
  <terrain name="3020" tile="49"/>
  <terrain name="3022" tile="50"/>
  <terrain name="3034" tile="51"/>
  <terrain name="3035" tile="52"/>
  <terrain name="3045" tile="53"/>
  <terrain name="3064" tile="54"/>
  <terrain name="3069" tile="55"/>
  <terrain name="3071" tile="56"/>
  <terrain name="3076" tile="57"/>
  <terrain name="3082" tile="58"/>
  <terrain name="3084" tile="59"/>
  <terrain name="3088" tile="60"/>
  <terrain name="3089" tile="61"/>
  <terrain name="3101" tile="62"/>
  <terrain name="3104" tile="63"/>
 </terraintypes>
</tileset>
